#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end: a drag on a zoomed picture selects nothing (selections are
made at natural size only), and the status bar says so, on Xvfb with
openbox.

    zoomed_drag_e2e.py --kapto PATH
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import Desktop, Failure, wait_for, wait_stable  # noqa: E402
from kapto_e2e import (capture_finished, check, click_button, client_pixels,  # noqa: E402
                       focus_main, status_bar)


def drag(d, x, y, dx, dy):
    d.move_pointer(x, y)
    d.xdotool("mousedown", 1)
    d.xdotool("mousemove", "--sync", x + dx // 2, y + dy // 2)
    d.xdotool("mousemove", "--sync", x + dx, y + dy)
    d.xdotool("mouseup", 1)


def test(d):
    d.start_kapto()
    focus_main(d)
    click_button(d, "Desktop")
    capture_finished(d)
    focus_main(d)
    before = wait_stable("the picture drawn", lambda: client_pixels(d))
    click_button(d, "ZoomIn")
    wait_for("the picture zoomed", lambda: client_pixels(d) != before)
    x, y = d.client_origin(d.main)
    bar = status_bar(d, d.main)
    d.move_pointer(x + 150, y + 150)
    wait_for("the status bar cleared", lambda: not d.ink_columns(None, bar))
    w, h = d.client_size(d.main)

    def above_status_bar():
        return d.grab((x, y, w, h - 24))
    shown = wait_stable("the zoomed picture drawn", above_status_bar)
    drag(d, x + 150, y + 150, 80, 60)
    wait_for("the status bar saying why", lambda: d.ink_columns(None, bar), timeout=10)
    check(above_status_bar() == shown, "the drag drew on the zoomed picture")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--kapto", required=True)
    args = parser.parse_args()
    with Desktop(args.kapto) as d:
        try:
            test(d)
        except Failure:
            d.screenshot(os.path.join(os.getcwd(), "zoomed-drag-e2e-failure.png"))
            sys.stderr.write(d.logs())
            raise
    print("passed: zoomed_drag")


if __name__ == "__main__":
    main()
