# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end tests of kapto's capture modes from the command line on a
private headless KWin, through its screenshot interface (kde_desktop.py).

One desktop for every case; each picture is held against KWin's own
CaptureWorkspace of the same moment.
"""

import os
import subprocess

import pytest

from kde_desktop import SCREEN
from waiting import check

pytestmark = [pytest.mark.wayland, pytest.mark.kde, pytest.mark.time_limit(300)]


def run_kapto(d, binary, *args):
    result = subprocess.run([binary] + list(args), env=d.env, capture_output=True, timeout=120)
    return result.returncode, result.stdout, result.stderr.decode(errors="replace")


def test_capture_modes(kwin, kapto):
    """--list-screens, then each mode with its output held against the
    screen."""
    d = kwin()
    d.authorise(kapto)
    status, out, err = run_kapto(d, kapto, "--list-screens")
    lines = out.decode().splitlines()
    check(status == 0 and len(lines) == 1 and lines[0].endswith(
        " %dx%d+0+0 scale 1 primary" % SCREEN), "--list-screens: %r %r" % (out, err))
    region = (200, 150, 333, 222)
    cases = [(["--desktop"], None), (["--all-screens"], None),
             (["--screen", lines[0].split()[0]], None),
             (["--region", "%d,%d,%dx%d" % region], region),
             (["--desktop", "--pointer"], None)]  # KWin draws it: nothing to say
    for n, (args, crop) in enumerate(cases):
        screen = d.steady_screen(os.path.join(d.root, "screen-%d.png" % n))
        if crop:
            subprocess.run(["convert", screen, "-crop", "%dx%d+%d+%d" % (
                crop[2], crop[3], crop[0], crop[1]), "+repage", screen], check=True)
        path = os.path.join(d.root, "kapto-%d.png" % n)
        status, out, err = run_kapto(d, kapto, *args, "--output", path)
        check((status, out, err) == (0, b"", ""),
              "%s: status %d, %r %r" % (args, status, out, err))
        check(d.same_pictures(path, screen), "%s is not the screen" % args)
