#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end tests of kapto's capture through KWin's screenshot interface,
on a private headless KWin (see kde_desktop.py) with a known picture as
its background.

    kde_e2e.py --kapto PATH --input PATH --plain-window PATH TEST

--input is the fake-input helper (kde_input.c) that clicks and types;
--plain-window a window of one colour (plain_window.cpp), to capture.
"""

import argparse
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kde_desktop import SCREEN, Failure, KdeDesktop, wait_for  # noqa: E402

# Tool buttons in kapto's frame (Breeze title bar above the client area).
DESKTOP_BUTTON = (261, 68)
WINDOW_BUTTON = (290, 68)
# The window-of-one-colour helper, from the command line.
PLAIN_WINDOW = []
# Translucent pixels at the rounded top corners of a Breeze frame.
CORNER_PIXELS = 64


def check(condition, message):
    if not condition:
        raise Failure(message)


class Session:
    def __init__(self, d, kapto, tool):
        self.d, self.kapto, self.tool = d, kapto, tool
        self.caption = "Kapto"  # of kapto's window
        d.authorise(kapto)
        d.authorise(tool, screenshot=False, fake_input=True)
        d.start_tray_watcher()

    def input(self, *steps):
        self.d.run([self.tool] + list(steps))

    def click(self, window, offset):
        _, x, y, _, _ = window
        self.input("move:%d,%d" % (x + offset[0], y + offset[1]), "click")

    def start_kapto(self, caption="Kapto"):
        """Starts kapto (its window titled `caption`); returns the process
        and its active window's (caption, x, y, width, height)."""
        args = [self.kapto] + (["-qwindowtitle", caption] if caption != "Kapto" else [])
        self.caption = caption
        process = self.d.start(args, caption)
        return process, self.d.active_window()

    def copied_picture(self):
        """Waits for the picture back in kapto's window, then copies it."""
        # KWin's screenshot of a busy desktop can take most of a minute:
        # the window comes back only then, and only then can keys copy.
        wait_for("kapto's window back and active", lambda: (
            self.d.active_window() or ("",))[0] == self.caption, timeout=120)

        def copied():
            self.input("key:ctrl+c")
            return "image/png" in self.d.clipboard_types()
        try:
            wait_for("the picture on the clipboard", copied, timeout=30, interval=0.5)
        except Failure as e:
            # Where the keys went and what the clipboard holds tell a lost
            # focus from a copy that failed.
            raise Failure("%s; the active window: %r; the clipboard's types: %r"
                          % (e, self.d.active_window(), self.d.clipboard_types())) from e
        path = os.path.join(self.d.root, "copied.png")
        with open(path, "wb") as f:
            f.write(self.d.clipboard("image/png"))
        return path


def noise(path):
    subprocess.run(["convert", "-size", "%dx%d" % SCREEN, "xc:", "+noise", "Random", "-depth",
                    "8", "PNG24:" + path], check=True)
    return path


def differing_pixels(a, b):
    """(x, y) of the pixels where two pictures of one size differ."""
    out = subprocess.run(["compare", a, b, "-compose", "src", "-highlight-color", "white",
                          "-lowlight-color", "black", "txt:-"], capture_output=True, text=True)
    points = []
    for line in out.stdout.splitlines()[1:]:
        where, _, rest = line.partition(":")
        if "#FFFFFF" in rest.upper():
            x, y = where.split(",")
            points.append((int(x), int(y)))
    return points


def test_desktop_capture_equals_the_screen(kapto, tool, root):
    with KdeDesktop(background=noise(os.path.join(root, "noise.png"))) as d:
        s = Session(d, kapto, tool)
        _, window = s.start_kapto()
        s.click(window, DESKTOP_BUTTON)
        copied = s.copied_picture()
        check(d.same_pictures(copied, os.path.join(root, "noise.png")),
              "the capture is not the screen without kapto's window")


def test_window_capture_equals_the_frame(kapto, tool, root):
    with KdeDesktop(background=noise(os.path.join(root, "noise.png"))) as d:
        s = Session(d, kapto, tool)
        # Not a second kapto: a second start only brings the first one forward.
        d.start([PLAIN_WINDOW[0], "Target", "#3070b0", "483", "340"], "Target")
        target = d.active_window()
        capturing, window = s.start_kapto()
        s.click(window, WINDOW_BUTTON)
        # Once kapto hides, KWin gives the focus to the window under it.
        frame = wait_for("the target window active",
                         lambda: (d.active_window() or ("",))[0] == "Target" and
                         d.active_window())[1:]
        copied = s.copied_picture()
        capturing.terminate()
        capturing.wait(10)
        wait_for("the target active again", lambda: (d.active_window() or ("",))[0] == "Target")
        screen = d.steady_screen(os.path.join(d.root, "screen.png"))
        expected = os.path.join(d.root, "frame.png")
        subprocess.run(["convert", screen, "-crop", "%dx%d+%d+%d" % (frame[2], frame[3],
                                                                     frame[0], frame[1]),
                        "+repage", expected], check=True)
        size = subprocess.run(["identify", "-format", "%wx%h", copied], capture_output=True,
                              text=True).stdout
        check(size == "%dx%d" % (frame[2], frame[3]),
              "the capture is %s, the frame %dx%d" % (size, frame[2], frame[3]))
        check(target[1:] == frame, "the target moved")
        differ = differing_pixels(copied, expected)
        check(len(differ) <= CORNER_PIXELS and all(y < 8 and (x < 8 or x >= frame[2] - 8)
                                                   for x, y in differ),
              "the capture differs from the frame on screen at %s" % differ[:10])


TESTS = {name[len("test_"):]: f for name, f in globals().items() if name.startswith("test_")}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--kapto", required=True)
    parser.add_argument("--input", required=True)
    parser.add_argument("--plain-window", required=True)
    parser.add_argument("test", choices=sorted(TESTS))
    args = parser.parse_args()
    PLAIN_WINDOW.append(os.path.realpath(args.plain_window))
    with tempfile.TemporaryDirectory(prefix="kapto-kde-e2e-") as root:
        TESTS[args.test](os.path.realpath(args.kapto), os.path.realpath(args.input), root)
    print("passed", args.test)


if __name__ == "__main__":
    main()
