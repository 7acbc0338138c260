#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints a program's accessible objects as a screen reader sees them, read
over the accessibility bus (AT-SPI): one JSON list of objects, each with its
role, name, description, states and the path of roles and names leading to
it. Run with the desktop's environment (its session bus).

    accessible_tree.py APPLICATION-NAME

Prints [] while the application is not on the bus yet.
"""

import json
import sys

import pyatspi

# Deep enough for the menu bar's menus and their submenus.
MAX_DEPTH = 12


def states(accessible):
    state_set = accessible.getState()
    return sorted(pyatspi.stateToString(s) for s in state_set.getStates())


def walk(accessible, path, out, depth=0):
    try:
        node = {
            "role": accessible.getRoleName(),
            "name": accessible.name or "",
            "description": accessible.description or "",
            "states": states(accessible),
            "path": path,
        }
    except Exception:  # an object that went away while being read
        return
    out.append(node)
    if depth >= MAX_DEPTH:
        return
    here = path + ["%s:%s" % (node["role"], node["name"])]
    for index in range(accessible.childCount):
        try:
            child = accessible.getChildAtIndex(index)
        except Exception:
            continue
        if child is not None:
            walk(child, here, out, depth + 1)


def main():
    wanted = sys.argv[1].lower()
    out = []
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and (app.name or "").lower() == wanted:
            walk(app, [], out)
            break
    json.dump(out, sys.stdout)


if __name__ == "__main__":
    main()
