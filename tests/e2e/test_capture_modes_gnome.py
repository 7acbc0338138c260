# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end tests of kapto's capture modes from the command line on a
private headless GNOME Shell, through the desktop portal (gnome_desktop.py).

One desktop for every case; each picture is held against the shell's own
screenshot taken before and after it (the top bar's clock may turn).
"""

import os
import subprocess

import pytest

from gnome_desktop import FOCUSED_APP_MENU, SCREEN, Failure
from waiting import check

pytestmark = [pytest.mark.wayland, pytest.mark.gnome, pytest.mark.time_limit(300)]


def run_kapto(d, binary, *args):
    result = subprocess.run([binary] + list(args), env=d.env, capture_output=True, timeout=120)
    return result.returncode, result.stdout, result.stderr.decode(errors="replace")


def cut(d, path, crop):
    out = path + ".cut.png"
    subprocess.run(["convert", path, "-crop", "%dx%d+%d+%d" % (crop[2], crop[3], crop[0], crop[1]),
                    "+repage", out], check=True)
    return out


def test_capture_modes(gnome, kapto):
    """--list-screens, then each mode with its output held against the
    screen before and after it."""
    d = gnome(permission="yes")
    status, out, err = run_kapto(d, kapto, "--list-screens")
    lines = out.decode().splitlines()
    check(status == 0 and len(lines) == 1 and lines[0].endswith(
        " %dx%d+0+0 scale 1 primary" % SCREEN), "--list-screens: %r %r" % (out, err))
    region = (200, 150, 333, 222)
    cases = [
        (["--desktop"], None, ""),
        (["--all-screens"], None, ""),
        (["--screen", lines[0].split()[0]], None, ""),
        (["--region", "%d,%d,%dx%d" % region], region, ""),
        # The portal cannot show the pointer: said, and the picture taken.
        (["--desktop", "--pointer"], None,
         "kapto: The pointer cannot be shown: the desktop portal does not offer it.\n"),
    ]
    for n, (args, crop, message) in enumerate(cases):
        before = d.steady_screen(os.path.join(d.root, "before-%d.png" % n))
        path = os.path.join(d.root, "kapto-%d.png" % n)
        status, out, err = run_kapto(d, kapto, *args, "--output", path)
        check((status, out, err) == (0, b"", message),
              "%s: status %d, %r %r" % (args, status, out, err))
        after = d.steady_screen(os.path.join(d.root, "after-%d.png" % n))
        ignore = None if crop else FOCUSED_APP_MENU
        screens = [cut(d, s, crop) if crop else s for s in (before, after)]
        if not any(d.same_pictures(path, s, ignore) for s in screens):
            folder = d.keep_differing("capture_modes_%d" % n, path,
                                      {"before": before, "after": after})
            raise Failure("%s is not the screen (see %s)" % (args, folder))
