"""A kapto session for the output end-to-end tests: a private desktop on
Xvfb (the shell's harness) with a known picture covering the screen, kapto
started on it, and the steps that drive it: capture the desktop, open menu
items from the keyboard or the Save button, type a path into the save
dialog, dismiss a message box."""

import os
import sys
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "..", "..", "app", "tests", "e2e"))
from harness import SCREEN, Desktop, wait_for  # noqa: E402,F401


def write_pattern(path):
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
    with open(path, "wb") as f:
        f.write(b"P6\n%d %d\n255\n" % (w, h) + b"".join(rows))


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
        write_pattern(pattern)
        d._start(["display", "-title", "kapto-backdrop", "-geometry", "+0+0", pattern])
        backdrop = d.wait_for_window("^kapto-backdrop$")
        wait_for("the picture in place", lambda: max(d.client_origin(backdrop)) <= 1)
        d.start_kapto()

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
        d.key("alt+f")
        d.key("Left")
        d.key("Left")
        d.key("Return")
        wait_for("kapto to hide", lambda: not d.is_viewable(d.main))
        time.sleep(1.0)  # inside the pause before kapto reads the screen
        screen = d.pixels(d.screenshot(), (0, 0) + SCREEN)
        wait_for("kapto to come back", lambda: d.is_viewable(d.main), timeout=30)
        return widen_565(screen) if self.depth == 16 else screen

    def export_from_file_menu(self, item):
        """File > Export Image > item (0 GIF, 1 BMP, 2 JPG, 3 PNG)."""
        d = self.desktop
        self.activate()
        d.key("alt+f")
        d.key("Right")
        for _ in range(item):
            d.key("Down")
        d.key("Return")

    def export_from_save_button(self, item):
        """The Save button's drop-down (0 GIF, 1 JPG, 2 BMP, 3 PNG)."""
        d = self.desktop
        self.activate()
        x, y = d.client_origin(d.main)
        menu_bar = 21
        d.xdotool("mousemove", x + 70, y + menu_bar + 13, "click", 1)
        time.sleep(0.5)
        for _ in range(item + 1):
            d.key("Down")
        d.key("Return")

    def save_as(self, path):
        """Types `path` into the save dialog and confirms; waits for the file."""
        d = self.desktop
        dialog = d.wait_for_window("^Save As$")
        time.sleep(0.3)
        d.xdotool("type", "--window", dialog, "--delay", "5", path)
        d.key("Return")
        wait_for("the dialog to close", lambda: not d.windows_titled("^Save As$"))

    def wait_for_file(self, path):
        def settled():
            if not os.path.exists(path):
                return False
            size = os.path.getsize(path)
            time.sleep(0.3)
            return size > 0 and os.path.getsize(path) == size
        wait_for(path, settled)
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

