# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end tests of kapto on a private headless KWin (see
kde_desktop.py): the capture through KWin's screenshot interface, with a
known picture as the background, where kapto's window comes back after a
capture (KWin centres every window mapped anew), `kapto --region`, and
the size kept between runs.

kde_input (kde_input.c) clicks and types; plain_window (plain_window.cpp)
is a window of one colour, to capture.
"""

import os
import subprocess

import pytest

from kde_desktop import SCREEN, Failure, wait_for
from region import Command, KdeDesk
from waiting import check

pytestmark = [pytest.mark.wayland, pytest.mark.kde]

# Tool buttons in kapto's frame (Breeze title bar above the client area).
DESKTOP_BUTTON = (261, 68)
WINDOW_BUTTON = (290, 68)
# Translucent pixels at the rounded top corners of a Breeze frame.
CORNER_PIXELS = 64
# Where a test moves kapto's window: away from the centre.
PLACE = (40, 60)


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


def test_desktop_capture_equals_the_screen(kwin, kapto, kde_input, tmp_path):
    d = kwin(background=noise(os.path.join(tmp_path, "noise.png")))
    s = Session(d, kapto, kde_input)
    _, window = s.start_kapto()
    s.click(window, DESKTOP_BUTTON)
    copied = s.copied_picture()
    check(d.same_pictures(copied, os.path.join(tmp_path, "noise.png")),
          "the capture is not the screen without kapto's window")


def test_window_capture_equals_the_frame(kwin, kapto, kde_input, plain_window, tmp_path):
    d = kwin(background=noise(os.path.join(tmp_path, "noise.png")))
    s = Session(d, kapto, kde_input)
    # Not a second kapto: a second start only brings the first one forward.
    d.start([plain_window, "Target", "#3070b0", "483", "340"], "Target")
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


def test_region_command(kwin, kapto, kde_input, tmp_path):
    """`kapto --region`: a drag and Return give the screen's pixels, Escape
    gives status 3 (region.py)."""
    desk = KdeDesk(kwin, kapto, kde_input, tmp_path)
    c = Command(desk, kapto)
    c.drag_and_return((431, 333), (97, 101))
    c.escape()


def kwin_script(d, name, body):
    """Runs a KWin script (JavaScript) once."""
    script = os.path.join(d.root, name + ".js")
    with open(script, "w") as f:
        f.write(body)
    call = ["gdbus", "call", "--session", "--dest", "org.kde.KWin", "--object-path",
            "/Scripting", "--method"]
    d.run(call + ["org.kde.kwin.Scripting.loadScript", script, name])
    d.run(call + ["org.kde.kwin.Scripting.start"])
    d.run(call + ["org.kde.kwin.Scripting.unloadScript", name])


def test_size_kept_across_restarts(kwin, kapto):
    """Resized on KWin and closed, kapto stores only its size (a settings
    file of its own from the first start on), and comes back at it."""
    d = kwin()
    settings = os.path.join(d.env["XDG_CONFIG_HOME"], "Varnel", "kapto.conf")

    def frame_size():
        active = d.active_window()
        return active[3:] if active and active[0] == "Kapto" else None

    def close(process):
        kwin_script(d, "close%d" % process.pid, "workspace.activeClient.closeWindow();\n")
        check(process.wait(15) == 0, "kapto ended badly")
        return dict(line.split("=", 1) for line in open(settings).read().split()
                    if "=" in line)

    check(not os.path.exists(settings), "a settings file before the first start")
    first = d.start([kapto], "Kapto")
    kwin_script(d, "resize", "var c = workspace.activeClient;\n"
                "c.frameGeometry = {x: c.frameGeometry.x, y: c.frameGeometry.y, "
                "width: 700, height: 520};\n")
    wait_for("the new size", lambda: frame_size() == (700, 520))
    stored = close(first)
    check(sorted(stored) == ["Height", "Width"], "first exit stored %r" % stored)
    second = d.start([kapto], "Kapto")
    try:
        wait_for("the size kept", lambda: frame_size() == (700, 520), timeout=10)
    except Failure:
        raise Failure("reopened at %s after storing %r" % (frame_size(), stored))
    again = close(second)
    check(again == stored, "second exit stored %r, first %r" % (again, stored))


def move_window(d, pid, place):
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


def test_capture_keeps_the_place(kwin, kapto, kde_input, plain_window):
    """A window moved by the user comes back where it was after a desktop
    and a window capture (the target of the window capture sits apart)."""
    d = kwin()
    s = Session(d, kapto, kde_input)
    d.start([plain_window, "Target", "#3070b0", "300", "200"], "Target")
    process, _ = s.start_kapto()
    window = move_window(d, process.pid, PLACE)
    for button in (DESKTOP_BUTTON, WINDOW_BUTTON):
        s.click(window, button)
        wait_for("kapto away", lambda: (d.active_window() or ("",))[0] != "Kapto")
        back = wait_for("kapto back", lambda: (lambda w: w and w[0] == "Kapto" and w)(
            d.active_window()))
        if back != window:
            raise Failure("kapto came back at %s, not at %s" % (back[1:], window[1:]))
