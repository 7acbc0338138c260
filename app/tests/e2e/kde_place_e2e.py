#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end test of where kapto's window comes back after a capture on a
private headless KWin (see kde_desktop.py), which centres every window
mapped anew.

    kde_place_e2e.py --kapto PATH --input PATH --plain-window PATH

--input is the fake-input helper (kde_input.c) that clicks and types;
--plain-window a window of one colour (plain_window.cpp), for the window
capture to take.
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kde_desktop import Failure, KdeDesktop, wait_for  # noqa: E402
from kde_e2e import DESKTOP_BUTTON, WINDOW_BUTTON, Session  # noqa: E402

PLACE = (40, 60)  # away from the centre


def move(d, pid, place):
    """Moves the window of process `pid` to `place` through a KWin script
    (a Wayland window cannot place itself)."""
    path = os.path.join(d.root, "move.js")
    with open(path, "w") as f:
        f.write("var windows = workspace.clientList();\n"
                "for (var i = 0; i < windows.length; ++i) {\n"
                "  var w = windows[i];\n"
                "  if (w.pid == %d) w.frameGeometry = {x: %d, y: %d, width: w.width,"
                " height: w.height};\n"
                "}\n" % ((pid,) + place))
    call = ["gdbus", "call", "--session", "--dest", "org.kde.KWin", "--object-path",
            "/Scripting", "--method"]
    d.run(call + ["org.kde.kwin.Scripting.loadScript", path, "kapto-test-move"])
    d.run(call + ["org.kde.kwin.Scripting.start"])
    try:
        return wait_for("the window moved", lambda: (lambda w: w and w[1:3] == place and w)(
            d.active_window()))
    finally:
        d.run(call + ["org.kde.kwin.Scripting.unloadScript", "kapto-test-move"])


def test_capture_keeps_the_place(kapto, tool, plain_window):
    """A window moved by the user comes back where it was after a desktop
    and a window capture (the target of the window capture sits apart)."""
    with KdeDesktop() as d:
        s = Session(d, kapto, tool)
        d.start([plain_window, "Target", "#3070b0", "300", "200"], "Target")
        process, _ = s.start_kapto()
        window = move(d, process.pid, PLACE)
        for button in (DESKTOP_BUTTON, WINDOW_BUTTON):
            s.click(window, button)
            wait_for("kapto away", lambda: (d.active_window() or ("",))[0] != "Kapto")
            back = wait_for("kapto back", lambda: (lambda w: w and w[0] == "Kapto" and w)(
                d.active_window()))
            if back != window:
                raise Failure("kapto came back at %s, not at %s" % (back[1:], window[1:]))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--kapto", required=True)
    parser.add_argument("--input", required=True)
    parser.add_argument("--plain-window", required=True)
    args = parser.parse_args()
    test_capture_keeps_the_place(os.path.realpath(args.kapto), os.path.realpath(args.input),
                                 os.path.realpath(args.plain_window))
    print("passed capture_keeps_the_place")


if __name__ == "__main__":
    main()
