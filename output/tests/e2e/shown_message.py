#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the text of the message box a program shows, as a screen reader
reads it over the accessibility bus (AT-SPI): the labels of its alert or
dialog windows, one per line. Prints nothing while no box is up. Run with
the desktop's environment (its session bus).

    shown_message.py APPLICATION-NAME
"""

import sys

import pyatspi

BOX_ROLES = ("alert", "dialog")


def labels(accessible, out, depth=0):
    if depth > 6:
        return
    for index in range(accessible.childCount):
        try:
            child = accessible.getChildAtIndex(index)
            if child is None:
                continue
            if child.getRoleName() == "label" and child.name:
                out.append(child.name)
            labels(child, out, depth + 1)
        except Exception:  # an object that went away while being read
            continue


def shown_boxes(app):
    """The program's alerts on the screen, then its other dialogs (a closed
    dialog may stay in the tree, hidden)."""
    boxes = []
    for w in range(app.childCount):
        window = app.getChildAtIndex(w)
        if window is None or window.getRoleName() not in BOX_ROLES:
            continue
        if window.getState().contains(pyatspi.STATE_SHOWING):
            boxes.append(window)
    return sorted(boxes, key=lambda box: BOX_ROLES.index(box.getRoleName()))


def main():
    wanted = sys.argv[1].lower()
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is None or (app.name or "").lower() != wanted:
            continue
        for box in shown_boxes(app)[:1]:
            out = []
            labels(box, out)
            print("\n".join(out))
        return


if __name__ == "__main__":
    main()
