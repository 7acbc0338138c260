#!/usr/bin/env bash
# Start-up of kapto against a minimal Qt 6 QMainWindow program, on a private
# Xvfb with a tray host (kapto's tray icon needs one), measured alternately:
#   bench/startup_bench.sh [BUILD_DIR] [RUNS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
runs=${2:-30}
work=$(mktemp -d)
exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
read -r -u "$fd" display
trap 'kill $tray $xvfb 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY=":$display" HOME=$work XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work
unset DBUS_SESSION_BUS_ADDRESS
chmod 700 "$work"
trayer --edge bottom --align right --widthtype pixel --width 120 --height 24 >/dev/null 2>&1 &
tray=$!
sleep 1
"$build/bench/startup_bench" "$runs" "$build/bench/minimal_main_window" "$build/app/kapto"
