# SPDX-License-Identifier: GPL-3.0-or-later
"""A kapto session for the output end-to-end tests: a private desktop on
Xvfb (the shell's harness) with a known picture covering the screen, kapto
started on it, and the steps that drive it: capture the desktop, open menu
items from the keyboard or the Save button, type a path into the save
dialog, dismiss a message box."""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "..", "..", "tests", "e2e"))
from harness import SCREEN, SKIP, Desktop, Failure, wait_for  # noqa: E402,F401


def pattern_pixels():
    """Gradients, hard edges and fine detail, so that every format has work."""
    w, h = SCREEN
    rows = []
    for y in range(h):
        row = bytearray()
        for x in range(w):
            if y < 96:
                row += bytes((x * 255 // (w - 1), y * 2 % 256, 255 - x * 255 // (w - 1)))
            elif (x // 64 + y // 64) % 2:
                row += bytes((200, 30 + x % 7, 60))
            else:
                row += bytes(((x * 3) % 256, (y * 5) % 256, (x * y) % 256))
        rows.append(bytes(row))
    return b"".join(rows)


def high_bits(rgb, depth):
    """The bits of each channel a screen of `depth` keeps: what a
    screenshot of it says for sure, however the tool widens them."""
    if depth != 16:
        return rgb
    five = bytes(v & 0xF8 for v in range(256))
    six = bytes(v & 0xFC for v in range(256))
    out = bytearray(rgb.translate(five))
    out[1::3] = rgb[1::3].translate(six)
    return bytes(out)


def write_ppm(path, rgb):
    with open(path, "wb") as f:
        f.write(b"P6\n%d %d\n255\n" % SCREEN + rgb)


def widen_565(rgb):
    """The screen's pixels as a 5-6-5 screen holds them, widened to 8 bits
    per channel by repeating their high bits (screenshot tools widen them
    their own way)."""
    five = bytes(((v >> 3) << 3) | (v >> 5) for v in range(256))
    six = bytes(((v >> 2) << 2) | (v >> 6) for v in range(256))
    out = bytearray(rgb.translate(five))
    out[1::3] = rgb[1::3].translate(six)
    return bytes(out)


def read_ppm(data):
    parts = data.split(maxsplit=4)
    assert parts[0] == b"P6"
    return int(parts[1]), int(parts[2]), parts[4]


class KaptoSession(unittest.TestCase):
    depth = 24
    environment = {}

    def setUp(self):
        self.desktop = Desktop(os.environ["KAPTO"], backdrop=False, depth=self.depth)
        self.desktop.env.update(self.environment)
        self.addCleanup(self.desktop.close)
        d = self.desktop
        self.dir = os.path.join(d.root, "out")
        os.makedirs(self.dir)
        pattern = os.path.join(d.root, "pattern.ppm")
        self.pattern = pattern_pixels()
        write_ppm(pattern, self.pattern)
        d._start(["display", "-title", "kapto-backdrop", "-geometry", "+0+0", pattern])
        backdrop = d.wait_for_window("^kapto-backdrop$")
        self.backdrop_origin = wait_for("the picture in place", lambda: (
            lambda origin: origin if max(origin) <= 1 else None)(d.client_origin(backdrop)))
        self.before_kapto()
        d.start_kapto()

    def before_kapto(self):
        """What a test sets up on the desktop before kapto starts."""

    # --- driving kapto ------------------------------------------------------

    def activate(self):
        """Gives kapto's main window the keyboard, the pointer out of the way."""
        d = self.desktop
        d.xdotool("mousemove", 5, 5)
        d.xdotool("windowactivate", "--sync", d.main)

    def capture_desktop(self):
        """Capture > DeskTop; answers the screen as kapto saw it (RGB)."""
        d = self.desktop
        self.activate()
        area = self.picture_area(d.outer(d.main))
        picture = self.pattern_at(area)
        expected = high_bits(picture, self.depth)
        # Outside kapto's window nothing on the screen changes while it
        # captures: that part is read now.
        before = d.grab()
        d.menu_key("alt+f", "Left", "Left")
        d.choose("Return")
        wait_for("kapto to hide", lambda: not d.is_viewable(d.main))
        # Kapto reads the screen at the end of its pause; before then its
        # window must have gone, the picture showing again where it was.

        def window_gone():
            if high_bits(d.quick_grab(area), self.depth) == expected:
                return True
            self.assertFalse(d.is_viewable(d.main), "kapto came back before its window had gone")
            return False
        wait_for("the picture without kapto's window", window_gone, interval=0.02)
        wait_for("kapto to come back", lambda: d.is_viewable(d.main), timeout=30)
        x, y, w, h = area
        row = SCREEN[0] * 3
        screen = bytearray(before)
        for r in range(h):
            screen[(y + r) * row + x * 3:(y + r) * row + (x + w) * 3] = picture[r * w * 3:][:w * 3]
        screen = bytes(screen)
        return widen_565(screen) if self.depth == 16 else screen

    def picture_area(self, bounds):
        """The part of `bounds` (x, y, w, h) that the backdrop picture covers."""
        ox, oy = self.backdrop_origin
        x, y, w, h = bounds
        left, top = max(x, ox), max(y, oy)
        right, bottom = min(x + w, ox + SCREEN[0]), min(y + h, oy + SCREEN[1])
        return (left, top, right - left, bottom - top)

    def pattern_at(self, area):
        """The picture's pixels shown in `area` of the screen."""
        ox, oy = self.backdrop_origin
        x, y, w, h = area
        row = SCREEN[0] * 3
        return b"".join(self.pattern[(y - oy + r) * row + (x - ox) * 3:][:w * 3]
                        for r in range(h))

    def export_from_file_menu(self, item):
        """File > Export Image > item (0 GIF, 1 BMP, 2 JPG, 3 PNG)."""
        d = self.desktop
        self.activate()
        d.menu_key("alt+f", "Right")
        d.choose(*(["Down"] * item + ["Return"]))

    def export_from_save_button(self, item):
        """The Save button's drop-down (0 GIF, 1 JPG, 2 BMP, 3 PNG)."""
        d = self.desktop
        self.activate()
        x, y = d.client_origin(d.main)
        menu_bar = 21
        d.menu_click(x + 70, y + menu_bar + 13)
        d.choose(*(["Down"] * (item + 1) + ["Return"]))

    def save_as(self, path):
        """Types `path` into the save dialog and confirms; waits for the file."""
        d = self.desktop
        dialog = d.wait_for_window("^Save As$")
        wait_for("the dialog focused", lambda: d.xdotool("getactivewindow").strip() == str(dialog))
        d.xdotool("type", "--window", dialog, "--delay", "5", path)
        # Return can be taken by the name field's completion list, or lost
        # on a loaded machine: confirm again while the dialog stays open.
        for patience in (10.0, 10.0, 20.0):
            d.key("Return")
            try:
                wait_for("the dialog to close", lambda: not d.windows_titled("^Save As$"),
                         timeout=patience)
                break
            except Failure:
                if patience == 20.0:
                    raise

    def wait_for_file(self, path):
        """The file's bytes once kapto has saved it. A save renames the
        whole, closed file into place, so once the name is there the file
        is complete."""
        wait_for(path, lambda: os.path.exists(path))
        with open(path, "rb") as f:
            return f.read()

    def dismiss_error_report(self):
        """Waits for kapto's message box and presses OK. (Its text cannot be
        read back here: Qt copies a message box's text only on Windows; the
        unit tests check the message itself.)"""
        d = self.desktop
        boxes = wait_for("the error report",
                         lambda: [w for w in d.windows_titled("^Kapto$") if w != d.main])
        d.xdotool("windowactivate", "--sync", boxes[0])
        d.key("Return")
        wait_for("the box to close", lambda: not [
            w for w in d.windows_titled("^Kapto$") if w != d.main])



def main(argv=None):
    """Runs the module's tests; exits SKIP when all of them were skipped, so
    that ctest shows them skipped rather than passed."""
    result = unittest.main(module="__main__", argv=argv or sys.argv, exit=False).result
    if not result.wasSuccessful():
        sys.exit(1)
    # A class skipped in its set-up counts as one skip and no test run.
    if result.skipped and len(result.skipped) >= result.testsRun:
        sys.exit(SKIP)
