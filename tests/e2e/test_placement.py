# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end tests of the window placement read from kapto.conf: what a
damaged settings file does on X11 (Xvfb with openbox). (The size kept
between runs on KWin and GNOME, where only the size is stored, is tested
in test_kde.py and test_gnome.py.)

A stored placement is a request: the window opens whole on the screen, at
most the screen's size, and what is stored at exit is what the window was.
"""

import pytest

from harness import SCREEN, Failure, wait_for
from waiting import check

pytestmark = [pytest.mark.group("placement"), pytest.mark.time_limit(300)]

FORM = (369, 123, 483, 340)
INT_MAX = "2147483647"

# Stored values, and the outer bounds (left, top, width, height) the window
# must open at, or None where only "whole on the screen" is known (the
# smallest size the window takes is Qt's).
DAMAGED = [
    ("largest size an int holds",
     dict(Top="20", Left="10", Height=INT_MAX, Width=INT_MAX), (0, 0) + SCREEN),
    ("a size far beyond the screen",
     dict(Top="20", Left="10", Height="100000", Width="100000"), (0, 0) + SCREEN),
    ("far off the top left",
     dict(Top="-100000", Left="-100000", Height="300", Width="450"), (0, 0, 450, 300)),
    ("off the bottom right",
     dict(Top="3000", Left="5000", Height="300", Width="450"),
     (SCREEN[0] - 450, SCREEN[1] - 300, 450, 300)),
    ("partly off the left edge",
     dict(Top="100", Left="-40", Height="300", Width="450"), (0, 100, 450, 300)),
    ("every value garbage",
     dict(Top="abc", Left="12.5", Height="", Width="0x200"), FORM),
    ("one value garbage, the others kept",
     dict(Top="200", Left="left", Height="300", Width="450"), (FORM[0], 200, 450, 300)),
    ("no size at all", dict(Top="50", Left="60", Height="0", Width="-5"), None),
]


def whole_on_screen(bounds):
    x, y, w, h = bounds
    return w > 0 and h > 0 and x >= 0 and y >= 0 and x + w <= SCREEN[0] and y + h <= SCREEN[1]


def stored_bounds(d):
    """The stored outer bounds as integers, or None when one is not."""
    stored = d.stored_placement()
    try:
        return tuple(int(stored[k]) for k in ("Left", "Top", "Width", "Height"))
    except (KeyError, ValueError):
        return None


def test_damaged_settings(d):
    """Each damaged settings file: the window opens whole on the screen (at
    the expected bounds where they are known), Exit ends kapto at once,
    and what is stored then is where the window was."""
    failures = []
    for name, values, expected in DAMAGED:
        d.store_placement(**values)
        d.start_kapto()
        want = (lambda b: b == expected) if expected else whole_on_screen
        try:
            wait_for("the window placed", lambda: want(d.outer(d.main)), timeout=10)
        except Failure:
            failures.append("%s: opened at %s" % (name, d.outer(d.main)))
        shown = d.outer(d.main)
        d.xdotool("windowactivate", "--sync", d.main)
        d.menu_key("alt+f")
        d.key("x")
        try:
            d.wait_exit(timeout=15)
        except Failure:
            d.kapto.kill()
            d.kapto.wait()
            failures.append("%s: Exit did not end kapto" % name)
            continue
        stored = stored_bounds(d)
        if stored != shown or not whole_on_screen(stored or (0, 0, 0, 0)):
            failures.append("%s: stored %r for a window at %s" % (name, d.stored_placement(),
                                                                 shown))
    check(not failures, "\n".join(failures))
