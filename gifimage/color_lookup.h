// SPDX-License-Identifier: GPL-3.0-or-later
// TColorLookup: maps a colour to the index of a palette entry and gives
// back that entry's colour.
#pragma once

#include <cstdint>

#include "platform/graphics/palette.h"

namespace kapto {

class TColorLookup {
 public:
  explicit TColorLookup(const HPALETTE& /*palette*/) {}
  virtual ~TColorLookup() = default;
  TColorLookup(const TColorLookup&) = delete;
  TColorLookup& operator=(const TColorLookup&) = delete;

  virtual std::uint8_t MapColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                                std::uint8_t& outRed, std::uint8_t& outGreen,
                                std::uint8_t& outBlue) = 0;

  // Entries the lookup can answer with; 0 makes a reduction give up.
  int ColorCount() const { return colorCount_; }

 protected:
  int colorCount_ = 0;
};

}  // namespace kapto
