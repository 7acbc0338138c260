#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times the PNG export road of kapto-bench against ImageMagick on two
# 3840x2160 pictures, a desktop-like one (windows, text, a photo region) and
# a photo-like one (smooth gradients and grain, as a wallpaper), in one run
# and alternating in every round, and compares the file sizes:
#
#   kapto-bench png --times "held"  vs  convert IN.ppm OUT.png
#     time <= 0.10 x convert's whole run, size <= 1.0 x its file, on each picture
#
# Each round also times the whole kapto-bench process and "kapto-bench load",
# which only reads the picture into memory (the floor under the kapto road);
# "held", the road from a picture already in memory, is what a user waits
# for and what the time target is about. Both files are decoded again and
# must hold the picture's pixels, kapto's file must be pngcheck-clean (when
# pngcheck is installed), and kapto-bench png's peak memory may exceed the
# held picture's (kapto-bench load's peak) by at most one picture (4 bytes a
# pixel).
#
#   bench/compare_png.sh BUILD_DIR [ROUNDS]
#
# BUILD_DIR holds bench/kapto-bench and bench/make-desktop-ppm. CONVERT names
# ImageMagick's convert (default: convert-im6.q16 or convert).
set -euo pipefail
build=${1:?usage: compare_png.sh BUILD_DIR [ROUNDS]}
rounds=${2:-7}
source "$(dirname "$0")/desktop_picture.sh"
source "$(dirname "$0")/road_times.sh"
photo="$out/photo.ppm"
[ -f "$photo" ] || "$build/bench/make-desktop-ppm" --photo "$photo" "$width" "$height"

median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
# Peak resident kilobytes of one run.
peak_kb() { /usr/bin/time -f '%M' "$@" 2>&1 >/dev/null | tail -1; }

failed=0
compare() {
  local name=$1 ppm=$2
  local -a kpng magick kload kheld
  local kpeak=0 lpeak=0 m
  for ((i = 0; i < rounds; i++)); do
    kpng+=("$(wall_ms "$build/bench/kapto-bench" png "$ppm" "$out/kapto-$name.png")")
    magick+=("$(wall_ms "$convert" "$ppm" "$out/magick-$name.png")")
    kload+=("$(wall_ms "$build/bench/kapto-bench" load "$ppm")")
    kheld+=("$(held "$build/bench/kapto-bench" png "$ppm" "$out/kapto-$name.png")")
  done
  for ((i = 0; i < 3; i++)); do
    m=$(peak_kb "$build/bench/kapto-bench" png "$ppm" "$out/kapto-$name.png"); ((m > kpeak)) && kpeak=$m
    m=$(peak_kb "$build/bench/kapto-bench" load "$ppm"); ((m > lpeak)) && lpeak=$m
  done
  local kp mp kl kh ks ms
  kp=$(median "${kpng[@]}"); mp=$(median "${magick[@]}"); kl=$(median "${kload[@]}")
  kh=$(median "${kheld[@]}")
  ks=$(stat -c %s "$out/kapto-$name.png"); ms=$(stat -c %s "$out/magick-$name.png")
  local picture_kb=$((4 * width * height / 1024))
  echo "== $name picture    ${width}x${height}, $rounds rounds, median wall time"
  echo "kapto-bench png     ${kp} ms   ${ks} bytes   (all: ${kpng[*]})"
  echo "convert OUT.png     ${mp} ms   ${ms} bytes   (all: ${magick[*]})"
  echo "kapto-bench load    ${kl} ms   (all: ${kload[*]})"
  echo "kapto from a held picture (--times): ${kh} ms   (all: ${kheld[*]})"
  awk -v kp="$kp" -v mp="$mp" -v ks="$ks" -v ms="$ms" -v kl="$kl" -v kh="$kh" 'BEGIN {
    printf "png road (held): kapto / convert  %.3f (target <= 0.10)\n", kh / mp
    printf "whole process:   kapto / convert  %.3f\n", kp / mp
    printf "png size: kapto / convert  %.3f (target <= 1.00)\n", ks / ms
    printf "load alone / convert       %.3f\n", kl / mp }'
  echo "peak memory: kapto-bench png ${kpeak} KB, load alone ${lpeak} KB:" \
       "growth $((kpeak - lpeak)) KB (limit one picture, ${picture_kb} KB)"
  ((kpeak - lpeak <= picture_kb)) || { echo "PNG export memory growth OVER the limit"; failed=1; }
  # Lossless: both files decode to the picture's pixels.
  if cmp -s <("$convert" "$out/kapto-$name.png" ppm:-) <("$convert" "$ppm" ppm:-) &&
     cmp -s <("$convert" "$out/magick-$name.png" ppm:-) <("$convert" "$ppm" ppm:-); then
    echo "kapto-$name.png and magick-$name.png hold the picture's pixels"
  else
    echo "kapto-$name.png or magick-$name.png DIFFERS from the picture"
    failed=1
  fi
  if command -v pngcheck >/dev/null; then
    pngcheck -q "$out/kapto-$name.png" && echo "pngcheck: kapto-$name.png is clean" || failed=1
  fi
}

compare desktop "$ppm"
compare photo "$photo"
exit "$failed"
