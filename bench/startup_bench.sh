#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of kapto against a minimal Qt 6 QMainWindow program (the target:
# at most 1.5 times its median) and against the same window with a menu bar
# and a status text, on a private Xvfb with a tray host (kapto's tray icon
# needs one) and a private session bus, measured in turn:
#   bench/startup_bench.sh [BUILD_DIR] [RUNS]
# Every desktop session has a session bus, and Qt asks it at a window's
# first show (the accessibility bridge): a window with child widgets asks
# before it is mapped, a bare one after. Without a bus, D-Bus would start
# one for each program through dbus-launch, a fork and two programs that
# no desktop user waits for.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
runs=${2:-30}
source "$(dirname "$0")/private_x_session.sh"
private_x_session 1024x768
trayer --edge bottom --align right --widthtype pixel --width 120 --height 24 >/dev/null 2>&1 &
helpers=$!
sleep 1
"$build/bench/startup_bench" "$runs" "$build/bench/minimal_main_window" \
  "$build/bench/minimal_text_window" "$build/app/kapto"
echo "target: kapto at most 1.5 times the first"
