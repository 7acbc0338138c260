#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Kapto's desktop portal path against a bare portal call, in the same
session, on a 3840x2160 headless GNOME Shell and on headless sway.

    compare_portal.py BUILD_DIR [RUNS]

BUILD_DIR holds bench/portal_bench and bench/make-desktop-ppm. The two are
run in turns (bare, kapto, bare, kapto...) so that both meet the same
machine load. GNOME shows the desktop-like picture of the other benchmarks
as its background; sway shows the end-to-end tests' pattern.
"""
import os
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
from gnome_desktop import GnomeDesktop  # noqa: E402
from wayland_session import WaylandSession  # noqa: E402

SIZE = (3840, 2160)


def turns(env, build, runs):
    bare, kapto, peak = [], [], ""
    for _ in range(runs):
        out = subprocess.run([os.path.join(HERE, "portal_call.py"), "1"], env=env,
                             capture_output=True, text=True, check=True).stdout
        bare.append(float(out.split()[1]))
        out = subprocess.run([os.path.join(build, "bench", "portal_bench"), "1", str(SIZE[0]),
                              str(SIZE[1])], env=env, capture_output=True, text=True,
                             check=True).stdout
        kapto.append(float(out.split()[1]))
        peak = out.splitlines()[-1].split("; ", 1)[1]
    return bare, kapto, peak


def report(desktop, bare, kapto, peak):
    b, k = statistics.median(bare), statistics.median(kapto)
    print("%-6s bare portal call: median %6.1f ms (min %6.1f) | kapto: median %6.1f ms "
          "(min %6.1f) | ratio %.2f | kapto %s" % (desktop, b, min(bare), k, min(kapto), k / b,
                                                  peak), flush=True)


def main():
    build = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 9
    with tempfile.TemporaryDirectory() as tmp:
        background = os.path.join(tmp, "desktop.png")
        ppm = os.path.join(tmp, "desktop.ppm")
        subprocess.run([os.path.join(build, "bench", "make-desktop-ppm"), ppm], check=True)
        subprocess.run(["convert", ppm, background], check=True)
        with GnomeDesktop(size=SIZE, background=background, permission="yes") as d:
            report("GNOME", *turns(d.env, build, runs))
    with WaylandSession(size=SIZE, tray=False) as s:
        report("sway", *turns(s.env, build, runs))


if __name__ == "__main__":
    main()
