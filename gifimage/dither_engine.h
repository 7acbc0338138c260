// SPDX-License-Identifier: GPL-3.0-or-later
// TDitherEngine: walks the rows of a picture, left to right on row 0 and
// alternating after that, and maps each pixel through a colour lookup. The
// base engine maps every pixel on its own; error-diffusion engines derive
// from it and rely on the alternating walk.
#pragma once

#include <cstdint>

#include "gifimage/color_lookup.h"

namespace kapto {

class TDitherEngine {
 public:
  TDitherEngine(int width, TColorLookup& lookup) : colorLookup_(&lookup), rowWidth_(width) {}
  virtual ~TDitherEngine() = default;
  TDitherEngine(const TDitherEngine&) = delete;
  TDitherEngine& operator=(const TDitherEngine&) = delete;

  // The palette index of the pixel at Column(); moves on to the next one.
  virtual std::uint8_t DitherPixel(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                                   std::uint8_t& outRed, std::uint8_t& outGreen,
                                   std::uint8_t& outBlue) {
    return MapPixel(*colorLookup_, red, green, blue, outRed, outGreen, outBlue);
  }
  // Turns round for the next row.
  virtual void EndRow() {
    step_ = -step_;
    column_ = step_ > 0 ? 0 : rowWidth_ - 1;
  }
  void Advance() { column_ += step_; }

  // DitherPixel of this engine with a lookup whose type is known, so the
  // call can be inlined.
  template <class Lookup>
  std::uint8_t MapPixel(Lookup& lookup, std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                        std::uint8_t& outRed, std::uint8_t& outGreen, std::uint8_t& outBlue) {
    const std::uint8_t index = lookup.MapColor(red, green, blue, outRed, outGreen, outBlue);
    Advance();
    return index;
  }

  int Step() const { return step_; }
  int Column() const { return column_; }
  int RowWidth() const { return rowWidth_; }
  TColorLookup& ColorLookup() const { return *colorLookup_; }

 private:
  int step_ = 1;
  int column_ = 0;
  TColorLookup* colorLookup_;
  int rowWidth_;
};

}  // namespace kapto
