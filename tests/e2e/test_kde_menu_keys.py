# SPDX-License-Identifier: GPL-3.0-or-later
"""Left and Right in kapto's open menus on a private headless KWin (see
kde_desktop.py): the next menu of the menu bar opens, as a keyboard user
expects, instead of every menu closing. What is open is read over the
accessibility bus, as a screen reader sees it.
"""

import json
import os

import pytest

from kde_desktop import Failure, wait_for

pytestmark = [pytest.mark.wayland, pytest.mark.kde]

HERE = os.path.dirname(os.path.abspath(__file__))
# Keys pressed from no menu open, and the menu then open. "Down, Right"
# leaves the File menu's submenu for a plain item first.
CASES = [
    (["alt+e", "Right"], "Capture"),
    (["alt+c", "Right"], "Help"),
    (["alt+c", "Left"], "Edit"),
    (["alt+e", "Left"], "File"),
    (["alt+f", "Right"], "Export Image"),  # a submenu opens on Right
    (["alt+f", "Down", "Right", "Right"], "Capture"),
]


def open_menus(d):
    """The names of the items whose menus are shown, or None while kapto is
    not on the accessibility bus."""
    out = d.run(["/usr/bin/python3", os.path.join(HERE, "accessible_tree.py"), "kapto"],
                check=False)
    nodes = json.loads(out or "[]")
    if not nodes:
        return None
    return sorted(n["path"][-1].split(":", 1)[1] for n in nodes
                  if n["role"] == "popup menu" and "showing" in n["states"] and n["path"])


def test_menu_keys_move_between_menus(kwin, kapto, kde_input):
    """Each case from no menu open: the keys, then the menu open after them
    (and every menu closed with Escape before the next case)."""
    d = kwin()
    d.authorise(kapto)
    d.authorise(kde_input, screenshot=False, fake_input=True)
    d.start([kapto], "Kapto", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    wait_for("kapto on the accessibility bus", lambda: open_menus(d) == [])
    for keys, expected in CASES:
        for key in keys[:-1]:
            before = open_menus(d)
            d.run([kde_input, "key:" + key])
            # Down changes nothing to see; the others open a menu.
            wait_for("a menu open after " + key, lambda: open_menus(d) and (
                key == "Down" or open_menus(d) != before))
        d.run([kde_input, "key:" + keys[-1]])
        try:
            wait_for("the %s menu open after %s" % (expected, ", ".join(keys)),
                     lambda: expected in (open_menus(d) or []), timeout=10)
        except Failure:
            raise Failure("after %s the open menus are %r" % (", ".join(keys), open_menus(d)))
        while open_menus(d):
            shown = len(open_menus(d))
            d.run([kde_input, "key:escape"])
            wait_for("a menu closed", lambda: len(open_menus(d) or []) < shown)
