// SPDX-License-Identifier: GPL-3.0-or-later
// TFastColorLookup: the nearest entry of any palette (smallest sum of channel
// differences, the first entry on a tie), remembered per 15-bit colour key so
// that each key is searched at most once.
#pragma once

#include <cstdint>
#include <memory>

#include "gifimage/color_lookup.h"

namespace kapto {

class TFastColorLookup final : public TColorLookup {
 public:
  explicit TFastColorLookup(const HPALETTE& palette);

  std::uint8_t MapColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                        std::uint8_t& outRed, std::uint8_t& outGreen,
                        std::uint8_t& outBlue) override;

 private:
  static int Key(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return (blue >> 3) * 1024 + (green >> 3) * 32 + (red >> 3);
  }
  int Nearest(std::uint8_t red, std::uint8_t green, std::uint8_t blue) const;

  TPaletteEntry paletteCopy_[256];
  std::unique_ptr<std::int16_t[]> colorCache_;  // 32768 keys, -1 = not yet known
};

}  // namespace kapto
