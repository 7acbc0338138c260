// SPDX-License-Identifier: GPL-3.0-or-later
// TGrayScaleLookup and TMonochromeLookup: the luminance of a colour
// ((77 red + 150 green + 29 blue) / 256) as one of 256 greys, or as black or
// white.
#pragma once

#include "gifimage/color_lookup.h"

namespace kapto {

// Maps colours to greys, or to black and white, by a weighted sum. The weights add up to 256, so
// the sum is the luminance times 256 and the lookups can shift or compare it without dividing.
// Each lookup returns an index and also writes out the colour which that index stands for.
inline int Luminance256(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return 77 * red + 150 * green + 29 * blue;
}

class TGrayScaleLookup final : public TColorLookup {
 public:
  explicit TGrayScaleLookup(const HPALETTE& palette) : TColorLookup(palette) { colorCount_ = 256; }

  std::uint8_t MapColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                        std::uint8_t& outRed, std::uint8_t& outGreen,
                        std::uint8_t& outBlue) override {
    // White gives 65280 >> 8 = 255, so the result fits a byte; pure red gives 19635 >> 8 = 76. The
    // grey level is its own index.
    const auto grey = static_cast<std::uint8_t>(Luminance256(red, green, blue) >> 8);
    outRed = outGreen = outBlue = grey;
    return grey;
  }
};

class TMonochromeLookup final : public TColorLookup {
 public:
  explicit TMonochromeLookup(const HPALETTE& palette) : TColorLookup(palette) { colorCount_ = 2; }

  std::uint8_t MapColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                        std::uint8_t& outRed, std::uint8_t& outGreen,
                        std::uint8_t& outBlue) override {
    // 0x7F00 is 127 x 256, so grey 127 is still black and grey 128 is white.
    const bool white = Luminance256(red, green, blue) > 0x7F00;
    outRed = outGreen = outBlue = white ? 255 : 0;
    return white ? 1 : 0;
  }
};

}  // namespace kapto
