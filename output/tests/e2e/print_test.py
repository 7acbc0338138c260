# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end: printing from the real kapto through CUPS.

The test runs a CUPS server of its own (cupsd on a private socket, with a
PDF queue of printer-driver-cups-pdf as the default printer), captures the
desktop in kapto, prints through File > Print and the real print dialog, and
renders the PDF page with pdftoppm: the picture must fill the page's width
(it is wider than the page), upright, centred vertically.

    print_test.py    (KAPTO names the program; cupsd needs root)
"""

import glob
import os
import pwd
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

from session import SCREEN, KaptoSession, main, wait_for

QUEUE = "kapto-pdf"
PPD = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"


class CupsServer:
    """cupsd on a socket of its own, with the PDF queue as default printer."""

    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="kapto-cups-")
        os.chmod(self.root, 0o755)
        for name in ("spool", "cache", "state", "log", "ppd"):
            os.makedirs(os.path.join(self.root, name), mode=0o755)
        # Filters run as the lp user and write their temporary files here.
        os.makedirs(os.path.join(self.root, "tmp"))
        os.chmod(os.path.join(self.root, "tmp"), 0o1777)
        self.socket = os.path.join(self.root, "cups.sock")
        with open(os.path.join(self.root, "cupsd.conf"), "w") as f:
            f.write("Listen %s\nLogLevel warn\nWebInterface No\nBrowsing No\n"
                    "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n" % self.socket)
        with open(os.path.join(self.root, "cups-files.conf"), "w") as f:
            for key, value in (("ServerRoot", ""), ("RequestRoot", "spool"),
                               ("CacheDir", "cache"), ("StateDir", "state"),
                               ("TempDir", "tmp"), ("ErrorLog", "log/error_log"),
                               ("AccessLog", "log/access_log"), ("PageLog", "log/page_log")):
                f.write("%s %s\n" % (key, os.path.join(self.root, value).rstrip("/")))
        self.env = dict(os.environ, CUPS_SERVER=self.socket)
        self.process = subprocess.Popen(
            ["cupsd", "-f", "-c", os.path.join(self.root, "cupsd.conf"),
             "-s", os.path.join(self.root, "cups-files.conf")],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            wait_for("cupsd", lambda: os.path.exists(self.socket))
            self.lp(["lpadmin", "-p", QUEUE, "-E", "-v", "cups-pdf:/", "-P", PPD])
            self.lp(["lpadmin", "-d", QUEUE])
        except BaseException:
            self.close()
            raise

    def lp(self, argv):
        subprocess.run(argv, env=self.env, check=True, capture_output=True, timeout=60)

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait(10)
        shutil.rmtree(self.root, ignore_errors=True)


class PrintTest(KaptoSession):
    @classmethod
    def setUpClass(cls):
        if os.geteuid() != 0:
            raise unittest.SkipTest("cupsd and the cups-pdf backend need root")
        cls.cups = CupsServer()
        cls.environment = {"CUPS_SERVER": cls.cups.socket}
        # cups-pdf writes into the submitting user's PDF folder.
        cls.pdf_dir = os.path.join(pwd.getpwuid(os.getuid()).pw_dir, "PDF")

    @classmethod
    def tearDownClass(cls):
        cls.cups.close()

    def new_pdf(self, since):
        """The PDF written after `since` (a time.time_ns() value), once it is
        whole. cups-pdf names its files after the job number, which starts
        again with every CUPS server: a name may well be taken already, so
        the file is found by its time, not its name."""
        def written():
            for path in glob.glob(os.path.join(self.pdf_dir, "*.pdf")):
                try:
                    if os.stat(path).st_mtime_ns < since:
                        continue
                    with open(path, "rb") as f:
                        data = f.read()
                except OSError:
                    continue
                # A PDF ends with its end-of-file marker once fully written.
                if data.rstrip().endswith(b"%%EOF"):
                    return path
            return None
        path = wait_for("the printed PDF", written, timeout=90)
        self.addCleanup(os.remove, path)
        return path

    def test_print_fits_and_centres_the_picture(self):
        d = self.desktop
        # Taken seconds before the job, so that the file system's coarse
        # clock cannot date the page before it.
        since = time.time_ns()
        self.capture_desktop()

        self.activate()
        d.menu_key("alt+f")
        d.choose("Down", "Return")  # from Export Image to Print
        dialog = d.wait_for_window("^Print$")
        d.xdotool("windowactivate", "--sync", dialog)
        d.key("Return")
        pdf = self.new_pdf(since)

        page_png = os.path.join(d.root, "page")
        subprocess.run(["pdftoppm", "-r", "60", "-singlefile", "-png", pdf, page_png], check=True)
        page_png += ".png"
        width, height = (int(v) for v in d.run(
            ["identify", "-format", "%w %h", page_png]).split())
        rgb = d.pixels(page_png, (0, 0, width, height))

        def at(x, y):
            i = (y * width + x) * 3
            return rgb[i:i + 3]

        inked = [(x, y) for y in range(height) for x in range(width)
                 if min(at(x, y)) < 235]
        left = min(x for x, _ in inked)
        right = max(x for x, _ in inked) + 1
        top = min(y for _, y in inked)
        bottom = max(y for _, y in inked) + 1
        # Wider than the page: the width is filled (margins aside), the
        # aspect ratio kept, the picture centred vertically.
        self.assertGreater(right - left, 0.85 * width)
        self.assertAlmostEqual((right - left) / (bottom - top), SCREEN[0] / SCREEN[1], delta=0.03)
        self.assertAlmostEqual((top + bottom) / 2, height / 2, delta=0.03 * height)
        # Upright: the gradient band runs along the top, blue on the left and
        # red on the right, with the checks below it.
        band = top + (bottom - top) * 40 // SCREEN[1]
        blue_side = at(left + 3, band)
        red_side = at(right - 4, band)
        self.assertGreater(blue_side[2], blue_side[0] + 100)
        self.assertGreater(red_side[0], red_side[2] + 100)
        self.assertIsNone(d.kapto.poll())


if __name__ == "__main__":
    main()
