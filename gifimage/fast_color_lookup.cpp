// SPDX-License-Identifier: GPL-3.0-or-later
#include "gifimage/fast_color_lookup.h"

#include <algorithm>
#include <cstdlib>

namespace kapto {

namespace {
// Five bits for each of three channels: 32 * 32 * 32. The largest key is 31 * 1024 + 31 * 32 + 31
// = 32767.
constexpr int kKeys = 32768;
}

TFastColorLookup::TFastColorLookup(const HPALETTE& palette)
    : TColorLookup(palette), colorCache_(new std::int16_t[kKeys]) {
  colorCount_ = palette ? static_cast<int>(GetPaletteEntries(palette, 0, 256, paletteCopy_)) : 0;
  std::fill_n(colorCache_.get(), kKeys, std::int16_t{-1});
  // Seeds the cache with the palette's own colours, which then need no search. When several
  // entries share a key, the lowest index keeps it.
  for (int i = 0; i < colorCount_; ++i) {
    const TPaletteEntry& e = paletteCopy_[i];
    std::int16_t& cached = colorCache_[Key(e.peRed, e.peGreen, e.peBlue)];
    if (cached < 0) cached = static_cast<std::int16_t>(i);
  }
}

std::uint8_t TFastColorLookup::MapColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                                        std::uint8_t& outRed, std::uint8_t& outGreen,
                                        std::uint8_t& outBlue) {
  // The first colour seen with an unknown key settles the answer for the whole key. Red values 200
  // to 207 all give 25 after the shift, so they share one answer if green and blue agree as well.
  std::int16_t& cached = colorCache_[Key(red, green, blue)];
  if (cached < 0) cached = static_cast<std::int16_t>(Nearest(red, green, blue));
  const TPaletteEntry& e = paletteCopy_[cached];
  outRed = e.peRed;
  outGreen = e.peGreen;
  outBlue = e.peBlue;
  return static_cast<std::uint8_t>(cached);
}

int TFastColorLookup::Nearest(std::uint8_t red, std::uint8_t green, std::uint8_t blue) const {
  // Larger than any real distance, which is at most 3 * 255 = 765, so the first entry always
  // replaces it.
  int best = 0, bestDistance = 1 << 30;
  for (int i = 0; i < colorCount_; ++i) {
    const TPaletteEntry& e = paletteCopy_[i];
    const int distance =
        std::abs(e.peRed - red) + std::abs(e.peGreen - green) + std::abs(e.peBlue - blue);
    if (distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace kapto
