#!/usr/bin/env bash
# Times the PNG export road of kapto-bench against ImageMagick on the same
# desktop-like picture, in one run and alternating in every round, and
# compares the file sizes:
#   kapto-bench png  vs  convert IN.ppm OUT.png   (time <= 0.25 x, size <= 1.1 x)
# Each round also times "kapto-bench load", which only reads the picture into
# memory: the floor under the kapto road, and kapto-bench png --times, whose
# "held" figure is the road from a picture already in memory (what a user
# waits for, and what the time target is about). Both files are decoded
# again and must hold the same pixels.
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

declare -a kpng magick kload kheld
for ((i = 0; i < rounds; i++)); do
  kpng+=("$(wall_ms "$build/bench/kapto-bench" png "$ppm" "$out/kapto.png")")
  magick+=("$(wall_ms "$convert" "$ppm" "$out/magick.png")")
  kload+=("$(wall_ms "$build/bench/kapto-bench" load "$ppm")")
  kheld+=("$(held "$build/bench/kapto-bench" png "$ppm" "$out/kapto.png")")
done

median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
kp=$(median "${kpng[@]}"); mp=$(median "${magick[@]}"); kl=$(median "${kload[@]}")
kh=$(median "${kheld[@]}")
ks=$(stat -c %s "$out/kapto.png"); ms=$(stat -c %s "$out/magick.png")
echo "picture             ${width}x${height}, $rounds rounds, median wall time"
echo "kapto-bench png     ${kp} ms   ${ks} bytes   (all: ${kpng[*]})"
echo "convert OUT.png     ${mp} ms   ${ms} bytes   (all: ${magick[*]})"
echo "kapto-bench load    ${kl} ms   (all: ${kload[*]})"
echo "kapto from a held picture (--times): ${kh} ms   (all: ${kheld[*]})"
awk -v kp="$kp" -v mp="$mp" -v ks="$ks" -v ms="$ms" -v kl="$kl" -v kh="$kh" 'BEGIN {
  printf "png road (held): kapto / convert  %.3f (target <= 0.25)\n", kh / mp
  printf "whole process:   kapto / convert  %.3f\n", kp / mp
  printf "png size: kapto / convert  %.3f (target <= 1.10)\n", ks / ms
  printf "load alone / convert       %.3f\n", kl / mp }'
# Lossless: both files decode to the picture's pixels.
if cmp -s <("$convert" "$out/kapto.png" ppm:-) <("$convert" "$out/magick.png" ppm:-); then
  echo "kapto.png and magick.png hold the same pixels"
else
  echo "kapto.png and magick.png DIFFER in their pixels"
  exit 1
fi
