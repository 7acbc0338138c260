#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end test of a window capture on sway with no window in front.

    sway_nothing_in_front_e2e.py --kapto PATH

Set up by CMake (ctest -L wayland); starts its own sway session and kapto
(see wayland_session.py).
"""

import argparse
import glob
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from wayland_session import Failure, WaylandSession, wait_for  # noqa: E402

FORM_SIZE = (483, 340)  # the main window's surface at first start
# The report, as kapto also writes it to its standard error.
NO_WINDOW_IN_FRONT = "kapto: Cannot capture the window: no window is in front\n"


def check(condition, message):
    if not condition:
        raise Failure(message)


def test_nothing_in_front(s, kapto_binary):
    """kapto alone on its workspace: once it has hidden, no window has the
    focus. Capture > Window says so in the error report, the picture (a
    desktop capture) stays as it was, and kapto goes on."""
    kapto = s.start([kapto_binary])
    s.wait_for_view(pid=kapto.pid, title="Kapto", size=FORM_SIZE)

    def output():
        return "".join(open(path, errors="replace").read()
                       for path in glob.glob(os.path.join(s.root, "kapto-*.log")))

    def copy_picture():
        # Served until kapto takes the clipboard, then it ends.
        s.start(["wl-copy", "--foreground", "cleared"])
        wait_for("the clipboard cleared", lambda: s.wl_paste("text/plain") == b"cleared")
        s.command("[pid=%d title=\"^Kapto$\"] focus" % kapto.pid)
        s.keys("-M", "ctrl", "c", "-m", "ctrl")
        data = wait_for("a picture on the clipboard", lambda: s.wl_paste())
        check(data[:8] == b"\x89PNG\r\n\x1a\n", "no PNG on the clipboard")
        return data

    def capture(entry):
        s.tray_menu(entry)
        s.wait_gone(pid=kapto.pid)
        s.wait_for_view(pid=kapto.pid, title="Kapto", size=FORM_SIZE)

    def reports():
        """kapto's windows other than the main one (shown at the form's size)."""
        return [node for node, _ in s.views() if node.get("pid") == kapto.pid and
                (node["window_rect"]["width"], node["window_rect"]["height"]) != FORM_SIZE]

    capture("Get Desktop")
    picture = copy_picture()
    capture("Get Window")
    box = wait_for("the report", reports)[0]
    check(NO_WINDOW_IN_FRONT in output(), "kapto said: %r" % output())
    s.command("[con_id=%d] focus" % box["id"])
    s.keys("-k", "Return")
    wait_for("the report closed", lambda: not reports())
    check(copy_picture() == picture, "the picture changed")
    check(kapto.poll() is None, "kapto ended")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--kapto", required=True)
    args = parser.parse_args()
    with WaylandSession(sway_config=('for_window [app_id="kapto"] floating enable',)) as s:
        try:
            test_nothing_in_front(s, args.kapto)
        except Failure:
            s.grim(os.path.join(os.getcwd(), "wayland-e2e-nothing_in_front-failure.png"))
            sys.stderr.write(s.logs())
            raise
    print("passed: nothing_in_front")


if __name__ == "__main__":
    main()
