#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end tests of kapto's capture modes from the command line on a
private headless GNOME Shell, through the desktop portal (gnome_desktop.py).

    capture_modes_gnome_e2e.py --kapto PATH

One desktop for every case; each picture is held against the shell's own
screenshot taken before and after it (the top bar's clock may turn).
"""

import argparse
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gnome_desktop import FOCUSED_APP_MENU, SCREEN, Failure, GnomeDesktop  # noqa: E402


def check(condition, message):
    if not condition:
        raise Failure(message)


def kapto(d, binary, *args):
    result = subprocess.run([binary] + list(args), env=d.env, capture_output=True, timeout=120)
    return result.returncode, result.stdout, result.stderr.decode(errors="replace")


def cut(d, path, crop):
    out = path + ".cut.png"
    subprocess.run(["convert", path, "-crop", "%dx%d+%d+%d" % (crop[2], crop[3], crop[0], crop[1]),
                    "+repage", out], check=True)
    return out


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--kapto", required=True)
    binary = parser.parse_args().kapto
    with GnomeDesktop(permission="yes") as d:
        try:
            status, out, err = kapto(d, binary, "--list-screens")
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
                status, out, err = kapto(d, binary, *args, "--output", path)
                check((status, out, err) == (0, b"", message),
                      "%s: status %d, %r %r" % (args, status, out, err))
                after = d.steady_screen(os.path.join(d.root, "after-%d.png" % n))
                ignore = None if crop else FOCUSED_APP_MENU
                screens = [cut(d, s, crop) if crop else s for s in (before, after)]
                if not any(d.same_pictures(path, s, ignore) for s in screens):
                    folder = d.keep_differing("capture_modes_%d" % n, path,
                                              {"before": before, "after": after})
                    raise Failure("%s is not the screen (see %s)" % (args, folder))
        except Failure:
            sys.stderr.write(d.logs())
            raise
    print("passed: capture modes on GNOME")


if __name__ == "__main__":
    main()
