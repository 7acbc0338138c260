#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Desktop capture on a 3840x2160 headless sway output: kapto's screencopy
road (wayland_capture_bench) against `grim` writing the same output as PPM,
in the same session and run. Target: at most 1.2 times grim.
    wayland_capture_bench.py BUILD_DIR"""
import os
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
from wayland_session import OUTPUT, WaylandSession  # noqa: E402

W, H = 3840, 2160
build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "build", "release")
bench = os.path.join(build, "bench", "wayland_capture_bench")

with WaylandSession(size=(W, H), portal=False, tray=False) as s:
    ours = s.run([bench, OUTPUT, str(W), str(H)])
    peer = []
    for _ in range(10):
        start = time.perf_counter()
        s.run(["grim", "-t", "ppm", os.devnull])
        peer.append((time.perf_counter() - start) * 1000)
print("screen %dx%d, sway headless (pixman), output %s" % (W, H, OUTPUT))
print(ours, end="")
grim = statistics.median(peer)
print("grim -t ppm (whole program)        %8.1f ms (median of %d)" % (grim, len(peer)))
road = max(float(line.split()[-5]) for line in ours.splitlines()
           if line.startswith("kapto capture"))
print("ratio kapto / grim %.2f (target <= 1.2): %s"
      % (road / grim, "met" if road / grim <= 1.2 else "NOT MET"))
