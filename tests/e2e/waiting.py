# SPDX-License-Identifier: GPL-3.0-or-later
"""Checking and waiting, shared by every end-to-end test. A test waits for
a condition instead of sleeping: CI runs on a loaded machine, where a
fixed pause is either too short or wasted."""

import time


class Failure(AssertionError):
    pass


def check(condition, message):
    """Fails the test with `message` unless `condition` holds."""
    if not condition:
        raise Failure(message)


def wait_for(what, probe, timeout=30.0, interval=0.1):
    """Polls probe() until it returns something true; returns that."""
    end = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > end:
            raise Failure("timed out waiting for " + what)
        time.sleep(interval)


# How long a reading must stay unchanged to count as settled: longer than a
# frame or a repaint on a loaded machine, so that a reading taken between
# two steps of drawing is not taken for the end.
QUIET = 0.5


def wait_stable(what, probe, timeout=30.0, quiet=QUIET, interval=0.1):
    """Polls probe() until its reading has stayed the same for `quiet`
    seconds: a reading begun that long after the one that first showed it
    still agrees (and every one between). Returns that reading. For what
    settles over a few frames (a hint painted, a picture redrawn)."""
    end = time.monotonic() + timeout
    value, since = probe(), time.monotonic()
    while True:
        time.sleep(interval)
        begun = time.monotonic()
        now = probe()
        if now != value:
            value, since = now, time.monotonic()
        elif begun - since >= quiet:
            return value
        if time.monotonic() > end:
            raise Failure("timed out waiting for %s to settle" % what)
