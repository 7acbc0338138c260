#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Left and Right in kapto's open menus on a private headless KWin (see
kde_desktop.py): the next menu of the menu bar opens, as a keyboard user
expects, instead of every menu closing. What is open is read over the
accessibility bus, as a screen reader sees it.

    menu_keys_kde_e2e.py --kapto PATH --input PATH

--input is the fake-input helper (kde_input.c) that types.
"""

import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kde_desktop import Failure, KdeDesktop, wait_for  # noqa: E402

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


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--kapto", required=True)
    parser.add_argument("--input", required=True)
    args = parser.parse_args()
    kapto, tool = os.path.realpath(args.kapto), os.path.realpath(args.input)
    with KdeDesktop() as d:
        d.authorise(kapto)
        d.authorise(tool, screenshot=False, fake_input=True)
        d.start([kapto], "Kapto", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        wait_for("kapto on the accessibility bus", lambda: open_menus(d) == [])
        for keys, expected in CASES:
            for key in keys[:-1]:
                before = open_menus(d)
                d.run([tool, "key:" + key])
                # Down changes nothing to see; the others open a menu.
                wait_for("a menu open after " + key, lambda: open_menus(d) and (
                    key == "Down" or open_menus(d) != before))
            d.run([tool, "key:" + keys[-1]])
            try:
                wait_for("the %s menu open after %s" % (expected, ", ".join(keys)),
                         lambda: expected in (open_menus(d) or []), timeout=10)
            except Failure:
                raise Failure("after %s the open menus are %r" % (", ".join(keys), open_menus(d)))
            while open_menus(d):
                shown = len(open_menus(d))
                d.run([tool, "key:escape"])
                wait_for("a menu closed", lambda: len(open_menus(d) or []) < shown)
    print("passed: menu keys")


if __name__ == "__main__":
    main()
