#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times the JPEG, BMP and GIF export roads of kapto-bench against the tools a
# user would otherwise reach for, on the same desktop-like picture, all in
# one run and alternating in every round:
#   kapto-bench jpeg  vs  cjpeg -quality 90             (target <= 1.15 x)
#   kapto-bench bmp   vs  convert IN.ppm BMP3:OUT.bmp   (target <= 0.1 x)
#   kapto-bench gif   (its own figure, for comparison with compare_gif.sh)
# Each round also times "kapto-bench load", which only reads the picture into
# memory: the floor under every kapto road, and each kapto road once more with
# --times, which reports the road from a picture already held in memory (what
# a user of the program waits for) beside the peers' whole runs:
#   held jpeg <= 1.0 x cjpeg,  held bmp <= 0.05 x convert.
# It also checks that the JPEG files are identical.
#
#   bench/compare_output.sh BUILD_DIR [ROUNDS]
#
# BUILD_DIR holds bench/kapto-bench and bench/make-desktop-ppm. CONVERT names
# ImageMagick's convert (default: convert-im6.q16 or convert).
set -euo pipefail
build=${1:?usage: compare_output.sh BUILD_DIR [ROUNDS]}
rounds=${2:-7}
source "$(dirname "$0")/desktop_picture.sh"
source "$(dirname "$0")/road_times.sh"

declare -a kjpeg cjpeg kbmp magick kgif kload hjpeg hbmp hgif
for ((i = 0; i < rounds; i++)); do
  kjpeg+=("$(wall_ms "$build/bench/kapto-bench" jpeg "$ppm" "$out/kapto.jpg")")
  cjpeg+=("$(wall_ms cjpeg -quality 90 -outfile "$out/cjpeg.jpg" "$ppm")")
  kbmp+=("$(wall_ms "$build/bench/kapto-bench" bmp "$ppm" "$out/kapto.bmp")")
  magick+=("$(wall_ms "$convert" "$ppm" "BMP3:$out/magick.bmp")")
  kgif+=("$(wall_ms "$build/bench/kapto-bench" gif "$ppm" "$out/kapto.gif")")
  kload+=("$(wall_ms "$build/bench/kapto-bench" load "$ppm")")
  hjpeg+=("$(held "$build/bench/kapto-bench" jpeg "$ppm" "$out/kapto.jpg")")
  hbmp+=("$(held "$build/bench/kapto-bench" bmp "$ppm" "$out/kapto.bmp")")
  hgif+=("$(held "$build/bench/kapto-bench" gif "$ppm" "$out/kapto.gif")")
done

median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
kj=$(median "${kjpeg[@]}"); cj=$(median "${cjpeg[@]}")
kb=$(median "${kbmp[@]}"); mb=$(median "${magick[@]}")
kg=$(median "${kgif[@]}"); kl=$(median "${kload[@]}")
hj=$(median "${hjpeg[@]}"); hb=$(median "${hbmp[@]}"); hg=$(median "${hgif[@]}")
echo "picture            ${width}x${height}, $rounds rounds, median wall time"
echo "kapto-bench jpeg   ${kj} ms   (all: ${kjpeg[*]})"
echo "cjpeg -quality 90  ${cj} ms   (all: ${cjpeg[*]})"
echo "kapto-bench bmp    ${kb} ms   (all: ${kbmp[*]})"
echo "convert BMP3:      ${mb} ms   (all: ${magick[*]})"
echo "kapto-bench gif    ${kg} ms   (all: ${kgif[*]})"
echo "kapto-bench load   ${kl} ms   (all: ${kload[*]})"
echo "from a held picture (--times), median milliseconds:"
echo "  jpeg             ${hj} ms   (all: ${hjpeg[*]})"
echo "  bmp              ${hb} ms   (all: ${hbmp[*]})"
echo "  gif              ${hg} ms   (all: ${hgif[*]})"
awk -v kj="$kj" -v cj="$cj" -v kb="$kb" -v mb="$mb" -v kl="$kl" -v hj="$hj" -v hb="$hb" 'BEGIN {
  printf "jpeg: kapto / cjpeg    %.2f  (target <= 1.15)\n", kj / cj
  printf "bmp:  kapto / convert  %.3f (target <= 0.10)\n", kb / mb
  printf "load alone / cjpeg     %.2f\n", kl / cj
  printf "load alone / convert   %.3f\n", kl / mb
  printf "held jpeg / cjpeg      %.2f  (target <= 1.0)\n", hj / cj
  printf "held bmp / convert     %.3f (target <= 0.05)\n", hb / mb }'
if cmp -s "$out/kapto.jpg" "$out/cjpeg.jpg"; then
  echo "kapto.jpg and cjpeg.jpg are identical"
else
  echo "kapto.jpg and cjpeg.jpg DIFFER"
  exit 1
fi
