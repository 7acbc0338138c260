#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Times a paste of Kapto's clipboard as image/png, from the request to the
last byte received, against the PNG export road (kapto-bench png, the time
from the held picture to the file) on the same 3840x2160 desktop-like
picture, alternating in every round. Target: paste <= 1.2 x export.

    bench/compare_clipboard.py BUILD_DIR [ROUNDS]

BUILD_DIR holds app/kapto, tests/e2e/kapto_clipboard_tool,
bench/kapto-bench and bench/make-desktop-ppm. The picture is shown on a
private Xvfb of its size (no window manager), captured by Kapto and copied;
each round copies it anew, so each paste encodes it; a second paste of the
same copy, served from the encoding kept, shows what the transfer costs.
"""

import os
import statistics
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))
from harness import Desktop, wait_for  # noqa: E402
from test_kapto import capture_finished, click_button  # noqa: E402

PNG = b"\x89PNG\r\n\x1a\n"


def focus(d):
    d.xdotool("windowfocus", "--sync", d.main)


def stamp(d):
    return d.run(["xclip", "-selection", "clipboard", "-t", "TIMESTAMP", "-o"], binary=True,
                 check=False)


def copy(d):
    """Ctrl+C; returns once the clipboard holds the new copy (not asked for
    its picture, so nothing is encoded yet)."""
    before = stamp(d)
    focus(d)
    d.key("ctrl+c")
    wait_for("the new copy", lambda: stamp(d) not in (before, b""))


def paste_seconds(d, tool, out):
    result = subprocess.run([tool, "paste", "image/png", out], env=d.env, capture_output=True,
                            timeout=120, check=True)
    done = [line.split() for line in result.stdout.decode().splitlines()
            if line.startswith("done")][0]
    return float(done[2]), int(done[1])


def export_seconds(bench, ppm, out):
    result = subprocess.run([bench, "png", ppm, out, "--times"], capture_output=True, timeout=120,
                            check=True)
    held = [line.split() for line in result.stderr.decode().splitlines()
            if line.startswith("held")][0]
    return float(held[1]) / 1000


def main():
    build = os.path.abspath(sys.argv[1])
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 7
    kapto = os.path.join(build, "app", "kapto")
    tool = os.path.join(build, "tests", "e2e", "kapto_clipboard_tool")
    bench = os.path.join(build, "bench", "kapto-bench")
    out = os.path.join(ROOT, "bench", "out")
    os.makedirs(out, exist_ok=True)
    ppm = os.path.join(out, "desktop.ppm")
    if not os.path.exists(ppm):
        subprocess.run([os.path.join(build, "bench", "make-desktop-ppm"), ppm], check=True)
    with open(ppm, "rb") as f:
        width, height = (int(v) for v in f.read(64).split()[1:3])

    with Desktop(kapto, backdrop=False, tray=False, wm=False, screen=(width, height)) as d:
        xwd = os.path.join(d.root, "desktop.xwd")
        d.run(["convert", ppm, xwd])
        d._start(["xwud", "-in", xwd, "-geometry", "+0+0", "-noclick"])
        wait_for("the picture shown", lambda: d.search("--name", "xwud"))
        d.start_kapto()
        focus(d)
        click_button(d, "Desktop")
        capture_finished(d)
        pasted = os.path.join(out, "clipboard.png")
        pastes, exports, again = [], [], []
        for _ in range(rounds):
            copy(d)
            seconds, size = paste_seconds(d, tool, pasted)
            pastes.append(seconds)
            again.append(paste_seconds(d, tool, pasted)[0])
            exports.append(export_seconds(bench, ppm, os.path.join(out, "export.png")))
        same = subprocess.run(["compare", "-metric", "AE", pasted, ppm, "null:"],
                              capture_output=True)
        exported = os.path.getsize(os.path.join(out, "export.png"))

    paste, export = statistics.median(pastes), statistics.median(exports)
    ms = lambda values: " ".join("%.0f" % (v * 1000) for v in values)  # noqa: E731
    print("picture                      %dx%d, %d rounds, median" % (width, height, rounds))
    print("paste image/png (to last byte) %7.1f ms  %d bytes  (all: %s)"
          % (paste * 1000, size, ms(pastes)))
    print("kapto-bench png (held)         %7.1f ms  %d bytes  (all: %s)"
          % (export * 1000, exported, ms(exports)))
    print("paste again (encoded already)  %7.1f ms  (all: %s)"
          % (statistics.median(again) * 1000, ms(again)))
    print("paste / export  %.3f (target <= 1.2)" % (paste / export))
    if same.returncode != 0 or same.stderr.strip() != b"0":
        print("the pasted picture DIFFERS from the shown one")
        return 1
    print("the pasted picture holds the shown picture's pixels")
    return 0


if __name__ == "__main__":
    sys.exit(main())
