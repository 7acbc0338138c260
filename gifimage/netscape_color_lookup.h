// SPDX-License-Identifier: GPL-3.0-or-later
// TNetscapeColorLookup: the web palette by arithmetic, through its level rule.
#pragma once

#include "gifimage/color_lookup.h"
#include "gifimage/web_palette.h"

namespace kapto {

// Reduces each channel to a level on its own, so no palette entry is searched; the same three
// levels give the index and the palette colour handed back.
class TNetscapeColorLookup final : public TColorLookup {
 public:
  explicit TNetscapeColorLookup(const HPALETTE& palette) : TColorLookup(palette) {
    colorCount_ = 216;
  }

  std::uint8_t MapColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                        std::uint8_t& outRed, std::uint8_t& outGreen,
                        std::uint8_t& outBlue) override {
    const int r = WebLevel(red), g = WebLevel(green), b = WebLevel(blue);
    outRed = WebLevelValue(r);
    outGreen = WebLevelValue(g);
    outBlue = WebLevelValue(b);
    // Pure red has levels 5, 0, 0, so its index is 5 * 36 = 180.
    return WebIndex(r, g, b);
  }
};

}  // namespace kapto
