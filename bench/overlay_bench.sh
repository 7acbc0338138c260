#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How soon `kapto --region` shows its overlay on a 3840x2160 screen (the
# target: within 150 ms of the command), against a minimal Qt 6 program
# that covers the screen with one window of one colour, measured in turn on
# a private Xvfb under a private session bus:
#   bench/overlay_bench.sh [BUILD_DIR] [RUNS]
# The time runs from the start of the program to the moment a pixel of the
# screen changes: on X11 the server shows the frozen screen dimmed at once,
# the yardstick paints its colour. A second run times kapto to its overlay
# window, which takes the pointer and keys and draws the crosshair, against
# the yardstick's window.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
runs=${2:-20}
source "$(dirname "$0")/private_x_session.sh"
private_x_session 3840x2160
export QT_QPA_PLATFORM=xcb
# Something that dimming changes, over the whole screen, from a client that stays.
xlogo -geometry 3840x2160+0+0 -bg '#a0a0a0' -fg '#a0a0a0' >/dev/null 2>&1 &
helpers=$!
sleep 1
"$build/bench/overlay_bench" "$runs" 8 2150 "$build/bench/minimal_overlay" \
  -- "$build/app/kapto" --region
echo "to the overlay window that takes input:"
"$build/bench/overlay_bench" --mapped "Kapto Region" "$runs" 8 2150 "$build/app/kapto" --region
echo "target: kapto --region at most 150 ms"

