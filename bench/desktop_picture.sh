# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the comparison scripts after they set `build` (the build
# directory): sets `out` (bench/out), `convert` (ImageMagick's convert, or
# $CONVERT), `ppm` (the 3840x2160 desktop-like picture, made on first use)
# and `width`/`height`.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out="$root/bench/out"
mkdir -p "$out"
convert=${CONVERT:-$(command -v convert-im6.q16 || command -v convert)}
ppm="$out/desktop.ppm"
[ -f "$ppm" ] || "$build/bench/make-desktop-ppm" "$ppm"
read -r width height < <(head -c 64 "$ppm" | tr -s ' \n' ' ' | cut -d' ' -f2,3)
