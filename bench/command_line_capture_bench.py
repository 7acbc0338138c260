#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""`kapto --desktop --output -` from start to exit on a 3840x2160 screen,
beside the tool a user would otherwise run, alternating in one run:
`grim -` on headless sway (target: at most 1.2 times grim) and
`import -window root png:-` on Xvfb (target: at most 0.5 times import).
Both write PNG to a pipe that is read to its end.
    command_line_capture_bench.py BUILD_DIR [ROUNDS]"""
import os
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
import harness  # noqa: E402
from wayland_session import WaylandSession  # noqa: E402

W, H = 3840, 2160
build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "build", "release")
rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 10
kapto = os.path.join(build, "app", "kapto")


def timed(argv, env):
    """Milliseconds from start to exit, and the bytes written."""
    start = time.perf_counter()
    result = subprocess.run(argv, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                            timeout=120)
    took = (time.perf_counter() - start) * 1000
    if result.returncode != 0:
        sys.exit("%s failed: %s" % (argv[0], result.stderr.decode(errors="replace")))
    return took, len(result.stdout)


def compare(name, ours, peer, env, target):
    times = {"kapto": [], name: []}
    sizes = {}
    for _ in range(rounds):
        for who, argv in (("kapto", ours), (name, peer)):
            took, size = timed(argv, env)
            times[who].append(took)
            sizes[who] = size
    k, p = statistics.median(times["kapto"]), statistics.median(times[name])
    print("  %-34s %8.1f ms  %9d bytes (median of %d)"
          % ("kapto " + " ".join(ours[1:]), k, sizes["kapto"], rounds))
    print("  %-34s %8.1f ms  %9d bytes" % (" ".join(peer), p, sizes[name]))
    print("  ratio kapto / %s %.2f (target <= %s): %s"
          % (name, k / p, target, "met" if k / p <= target else "NOT MET"))


print("screen %dx%d, PNG to a pipe, start to exit" % (W, H))
print("sway headless (pixman):")
with WaylandSession(size=(W, H), portal=False, tray=False) as s:
    compare("grim", [kapto, "--desktop", "--output", "-"], ["grim", "-"], s.env, 1.2)

print("Xvfb, depth 24:")
with harness.Desktop(kapto, tray=False, wm=False, screen=(W, H)) as d:
    compare("import", [kapto, "--desktop", "--output", "-"],
            ["import", "-window", "root", "png:-"], d.env, 0.5)
