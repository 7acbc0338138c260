#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end tests of kapto's capture modes from the command line on a
private headless KWin, through its screenshot interface (kde_desktop.py).

    capture_modes_kde_e2e.py --kapto PATH

One desktop for every case; each picture is held against KWin's own
CaptureWorkspace of the same moment.
"""

import argparse
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kde_desktop import SCREEN, Failure, KdeDesktop  # noqa: E402


def check(condition, message):
    if not condition:
        raise Failure(message)


def kapto(d, binary, *args):
    result = subprocess.run([binary] + list(args), env=d.env, capture_output=True, timeout=120)
    return result.returncode, result.stdout, result.stderr.decode(errors="replace")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--kapto", required=True)
    binary = parser.parse_args().kapto
    with KdeDesktop() as d:
        try:
            d.authorise(binary)
            status, out, err = kapto(d, binary, "--list-screens")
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
                status, out, err = kapto(d, binary, *args, "--output", path)
                check((status, out, err) == (0, b"", ""),
                      "%s: status %d, %r %r" % (args, status, out, err))
                check(d.same_pictures(path, screen), "%s is not the screen" % args)
        except Failure:
            sys.stderr.write(d.logs())
            raise
    print("passed: capture modes on KWin")


if __name__ == "__main__":
    main()
