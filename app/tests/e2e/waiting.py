# SPDX-License-Identifier: GPL-3.0-or-later
"""Waiting for a condition, which every end-to-end test does instead of
sleeping: CI runs on a loaded machine, where a fixed pause is either too
short or wasted."""

import time


class Failure(AssertionError):
    pass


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


def wait_stable(what, probe, timeout=30.0):
    """Polls probe() until two readings in a row agree; returns that
    reading. For what settles over a few frames (a hint painted, a picture
    redrawn)."""
    last = [object()]

    def settled():
        value = probe()
        same = value == last[0]
        last[0] = value
        return (value,) if same else None
    return wait_for(what, settled, timeout)[0]
