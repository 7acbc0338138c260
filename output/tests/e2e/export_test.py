# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end: the export commands of the real kapto on Xvfb.

A known picture covers the screen; kapto captures the desktop through the
Capture menu and exports it through the File menu's Export Image submenu and
the Save button's drop-down, typing the path into the real save dialog.
The files are read back independently: the BMP by its header and rows, the
GIF with giflib, the JPEG against cjpeg's bytes for the same pixels, the PNG
with ImageMagick.

    export_test.py --depth 24|16    (KAPTO and GIF_TO_PPM name the programs)
"""

import argparse
import os
import shutil
import struct
import subprocess
import sys

from session import SCREEN, KaptoSession, main, read_ppm, write_ppm


class ExportTest(KaptoSession):
    # --- the test -------------------------------------------------------------

    def test_exports(self):
        w, h = SCREEN
        screen = self.capture_desktop()
        # Names that begin with different letters, so that the dialog's
        # completion never offers an earlier file.
        bmp_path = os.path.join(self.dir, "a.bmp")
        jpg_path = os.path.join(self.dir, "b")  # the dialog adds .JPG
        gif_path = os.path.join(self.dir, "c.gif")

        self.export_from_file_menu(1)
        self.save_as(bmp_path)
        self.check_bmp(self.wait_for_file(bmp_path), screen, 32 if self.depth == 24 else 16)

        self.export_from_save_button(1)
        self.save_as(jpg_path)
        self.check_jpeg(self.wait_for_file(jpg_path + ".JPG"), screen)

        png_path = os.path.join(self.dir, "e")  # the dialog adds .PNG
        self.export_from_file_menu(3)
        self.save_as(png_path)
        self.check_png(self.wait_for_file(png_path + ".PNG"), screen)

        self.export_from_file_menu(0)
        self.save_as(gif_path)
        self.check_gif(gif_path, self.wait_for_file(gif_path), screen)

        # After the GIF export the picture is 24-bit, and so is the next BMP.
        again = os.path.join(self.dir, "d.bmp")
        self.export_from_file_menu(1)
        self.save_as(again)
        self.check_bmp(self.wait_for_file(again), screen, 24)
        png_again = os.path.join(self.dir, "f.png")
        self.export_from_save_button(3)
        self.save_as(png_again)
        self.check_png(self.wait_for_file(png_again), screen)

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

    def check_png(self, data, screen):
        self.assertEqual(data[:8], b"\x89PNG\r\n\x1a\n")
        # IHDR: the screen's size, 8 bits per sample, RGB, not interlaced.
        self.assertEqual(struct.unpack_from(">4sIIBBBBB", data, 12),
                         (b"IHDR",) + SCREEN + (8, 2, 0, 0, 0))
        convert = shutil.which("convert-im6.q16") or "convert"
        decoded = subprocess.run([convert, "png:-", "ppm:-"], input=data, capture_output=True,
                                 check=True).stdout
        width, height, rgb = read_ppm(decoded)
        self.assertEqual((width, height), SCREEN)
        self.assertTrue(rgb == screen, "the PNG's pixels differ from the screen's")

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
    ExportTest.depth = args.depth
    main([sys.argv[0]] + rest)
