// TNetscapeColorLookup: the web palette by arithmetic. A channel value v
// falls to level (v + 3) / 51, so 0..47 give level 0, 48..98 level 1, and
// 252..255 level 5: not the nearest level, and files depend on exactly this.
#pragma once

#include "gifimage/color_lookup.h"

namespace kapto {

class TNetscapeColorLookup final : public TColorLookup {
 public:
  explicit TNetscapeColorLookup(const HPALETTE& palette) : TColorLookup(palette) {
    colorCount_ = 216;
  }

  std::uint8_t MapColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                        std::uint8_t& outRed, std::uint8_t& outGreen,
                        std::uint8_t& outBlue) override {
    const int r = (red + 3) / 51, g = (green + 3) / 51, b = (blue + 3) / 51;
    outRed = static_cast<std::uint8_t>(51 * r);
    outGreen = static_cast<std::uint8_t>(51 * g);
    outBlue = static_cast<std::uint8_t>(51 * b);
    return static_cast<std::uint8_t>(36 * r + 6 * g + b);
  }
};

}  // namespace kapto
