"""End-to-end: the export commands of the real kapto on Xvfb.

A known picture covers the screen; kapto captures the desktop through the
Capture menu and exports it through the File menu's Export Image submenu and
the Save button's drop-down, typing the path into the real save dialog.
The files are read back independently: the BMP by its header and rows, the
GIF with giflib, the JPEG against cjpeg's bytes for the same pixels.

    export_test.py --depth 24|16    (KAPTO and GIF_TO_PPM name the programs)
"""

import argparse
import os
import struct
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "..", "..", "app", "tests", "e2e"))
from harness import SCREEN, Desktop, Failure, wait_for  # noqa: E402

DEPTH = 24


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


class ExportTest(unittest.TestCase):
    def setUp(self):
        self.desktop = Desktop(os.environ["KAPTO"], backdrop=False, depth=DEPTH)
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
        return screen

    def export_from_file_menu(self, item):
        """File > Export Image > item (0 GIF, 1 BMP, 2 JPG)."""
        d = self.desktop
        self.activate()
        d.key("alt+f")
        d.key("Right")
        for _ in range(item):
            d.key("Down")
        d.key("Return")

    def export_from_save_button(self, item):
        """The Save button's drop-down (0 GIF, 1 JPG, 2 BMP)."""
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

    # --- the test -------------------------------------------------------------

    def test_exports(self):
        w, h = SCREEN
        screen = self.capture_desktop()
        if DEPTH == 16:
            screen = widen_565(screen)
        # Names that begin with different letters, so that the dialog's
        # completion never offers an earlier file.
        bmp_path = os.path.join(self.dir, "a.bmp")
        jpg_path = os.path.join(self.dir, "b")  # the dialog adds .JPG
        gif_path = os.path.join(self.dir, "c.gif")

        self.export_from_file_menu(1)
        self.save_as(bmp_path)
        self.check_bmp(self.wait_for_file(bmp_path), screen, 32 if DEPTH == 24 else 16)

        self.export_from_save_button(1)
        self.save_as(jpg_path)
        self.check_jpeg(self.wait_for_file(jpg_path + ".JPG"), screen)

        self.export_from_file_menu(0)
        self.save_as(gif_path)
        self.check_gif(gif_path, self.wait_for_file(gif_path), screen)

        # After the GIF export the picture is 24-bit, and so is the next BMP.
        again = os.path.join(self.dir, "d.bmp")
        self.export_from_file_menu(1)
        self.save_as(again)
        self.check_bmp(self.wait_for_file(again), screen, 24)

        # A path that cannot be created: the default error report, and kapto
        # goes on.
        self.export_from_file_menu(1)
        self.save_as("/no/such/dir/x.bmp")
        self.dismiss_error_report()
        self.assertFalse(os.path.exists("/no/such/dir"))
        self.assertIsNone(self.desktop.kapto.poll())
        self.assertTrue(self.desktop.is_viewable(self.desktop.main))

    # --- reading the files back -----------------------------------------------

    def check_bmp(self, data, screen, bits):
        w, h = SCREEN
        (magic, size, offset, header, width, height, planes, bit_count,
         compression) = struct.unpack_from("<2sIxxxxIIiiHHI", data)
        self.assertEqual((magic, header, width, height, planes, bit_count, compression),
                         (b"BM", 40, w, h, 1, bits, 0))
        self.assertEqual(offset, 54)
        self.assertEqual(size, len(data))
        stride = (w * bits + 31) // 32 * 4
        self.assertEqual(len(data), 54 + stride * h)
        mismatches = 0
        for file_row in range(h):
            y = h - 1 - file_row  # the first row in the file is the bottom row
            row = data[54 + file_row * stride:54 + (file_row + 1) * stride]
            line = screen[y * w * 3:(y + 1) * w * 3]
            if bits == 16:
                words = struct.unpack_from("<%dH" % w, row)
                expected = tuple(((line[3 * x] >> 3) << 10) | ((line[3 * x + 1] >> 3) << 5)
                                 | (line[3 * x + 2] >> 3) for x in range(w))
                mismatches += words != expected
            else:
                step = bits // 8
                got = bytes(row[i + k] for i in range(0, w * step, step) for k in (2, 1, 0))
                mismatches += got != line
        self.assertEqual(mismatches, 0, "rows differing from the screen")

    def check_jpeg(self, data, screen):
        ppm = os.path.join(self.dir, "screen.ppm")
        write_ppm(ppm, screen)
        peer = subprocess.run(["cjpeg", "-quality", "90", "-sample", "2x2", "-dct", "int", ppm],
                              capture_output=True, check=True).stdout
        self.assertTrue(data == peer, "the JPEG differs from cjpeg's for the screen's pixels")

    def check_gif(self, path, data, screen):
        self.assertEqual(data[:6], b"GIF87a")
        decoded = subprocess.run([os.environ["GIF_TO_PPM"], path], capture_output=True,
                                 check=True).stdout
        width, height, rgb = read_ppm(decoded)
        self.assertEqual((width, height), SCREEN)
        web = bytes((v + 3) // 51 * 51 for v in range(256))
        self.assertTrue(rgb == screen.translate(web),
                        "the GIF is not the web-palette reduction of the screen")


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--depth", type=int, default=24)
    args, rest = parser.parse_known_args()
    DEPTH = args.depth
    unittest.main(argv=[sys.argv[0]] + rest)
