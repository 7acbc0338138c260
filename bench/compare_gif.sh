#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times "kapto-bench gif" against the giflib peer (gif-peer) and ImageMagick
# on the same desktop-like picture, alternating the three in every round, and
# checks kapto-bench's peak memory against 10 x width x height bytes. Each
# round also times "kapto-bench load", which only reads the picture into
# memory: the part of kapto's time that holding a whole screen costs. And in
# every round both GIF programs run once more with --times, which reports the
# road from a picture already held in memory (reduction, encoding, writing):
# what a user of the program waits for, whose target is <= 0.35 x the peer's.
#
#   bench/compare_gif.sh BUILD_DIR [ROUNDS]
#
# BUILD_DIR holds bench/kapto-bench, bench/gif-peer and bench/make-desktop-ppm.
# CONVERT names ImageMagick's convert (default: convert-im6.q16 or convert).
set -euo pipefail
build=${1:?usage: compare_gif.sh BUILD_DIR [ROUNDS]}
rounds=${2:-5}
source "$(dirname "$0")/desktop_picture.sh"
source "$(dirname "$0")/road_times.sh"

# Wall seconds and peak resident kilobytes of one run.
measure() { /usr/bin/time -f '%e %M' "$@" 2>&1 >/dev/null | tail -1; }

declare -a kapto peer magick load kheld pheld
kapto_peak=0
for ((i = 0; i < rounds; i++)); do
  read -r t m < <(measure "$build/bench/kapto-bench" gif "$ppm" "$out/kapto.gif")
  kapto+=("$t"); ((m > kapto_peak)) && kapto_peak=$m
  # Right after kapto-bench, so that kapto-bench still follows ImageMagick:
  # memory freed by one run is cheaper for the next to take again.
  read -r t _ < <(measure "$build/bench/kapto-bench" load "$ppm")
  load+=("$t")
  read -r t _ < <(measure "$build/bench/gif-peer" "$ppm" "$out/peer.gif")
  peer+=("$t")
  read -r t _ < <(measure "$convert" "$ppm" -dither None -remap netscape: "$out/magick.gif")
  magick+=("$t")
  kheld+=("$(held "$build/bench/kapto-bench" gif "$ppm" "$out/kapto.gif")")
  pheld+=("$(held "$build/bench/gif-peer" "$ppm" "$out/peer.gif")")
done

median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
k=$(median "${kapto[@]}"); p=$(median "${peer[@]}"); c=$(median "${magick[@]}")
l=$(median "${load[@]}")
kh=$(median "${kheld[@]}"); ph=$(median "${pheld[@]}")
limit_kb=$((10 * width * height / 1024))
echo "picture            ${width}x${height}, $rounds rounds, median wall time"
echo "kapto-bench gif    ${k} s   (all: ${kapto[*]})"
echo "gif-peer (giflib)  ${p} s   (all: ${peer[*]})"
echo "ImageMagick        ${c} s   (all: ${magick[*]})"
echo "picture load alone ${l} s   (all: ${load[*]})"
echo "from a held picture (--times), median milliseconds:"
echo "  kapto-bench gif  ${kh} ms   (all: ${kheld[*]})"
echo "  gif-peer         ${ph} ms   (all: ${pheld[*]})"
awk -v k="$k" -v p="$p" -v c="$c" -v l="$l" -v kh="$kh" -v ph="$ph" 'BEGIN {
  printf "kapto / giflib     %.2f  (target <= 0.80)\n", k / p
  printf "kapto / magick     %.3f (target <= 0.05)\n", k / c
  printf "load / giflib       %.2f  (the share of the peer'"'"'s time spent holding the picture)\n", l / p
  printf "held: kapto / giflib %.2f  (target <= 0.35)\n", kh / ph }'
echo "kapto peak memory  ${kapto_peak} KB (limit 10 x W x H = ${limit_kb} KB)"
cmp -s "$out/kapto.gif" "$out/peer.gif" && echo "kapto.gif and peer.gif are identical"
