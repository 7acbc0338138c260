#!/usr/bin/env bash
# How soon `kapto --region` shows its overlay on a 3840x2160 screen (the
# target: within 150 ms of the command), against a minimal Qt 6 program
# that covers the screen with one window of one colour, measured in turn on
# a private Xvfb under a private session bus:
#   bench/overlay_bench.sh [BUILD_DIR] [RUNS]
# The time runs from the start of the program to the moment a pixel of the
# screen changes: the overlay dims the frozen picture, the yardstick paints
# its colour. It includes the grab of the screen, which comes first.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
runs=${2:-20}
work=$(mktemp -d)
chmod 700 "$work"
exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 3840x2160x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
read -r -u "$fd" display
dbus-daemon --session --address="unix:path=$work/bus" --nofork --nopidfile \
  --print-address="$fd" >/dev/null 2>&1 &
bus=$!
read -r -u "$fd" address
backdrop=
trap 'kill $backdrop $bus $xvfb 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY=":$display" HOME=$work XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work
export DBUS_SESSION_BUS_ADDRESS=$address QT_QPA_PLATFORM=xcb
# Something that dimming changes, over the whole screen, from a client that stays.
xlogo -geometry 3840x2160+0+0 -bg '#a0a0a0' -fg '#a0a0a0' >/dev/null 2>&1 &
backdrop=$!
sleep 1
"$build/bench/overlay_bench" "$runs" 8 2150 "$build/bench/minimal_overlay" \
  -- "$build/app/kapto" --region
echo "target: kapto --region at most 150 ms"
