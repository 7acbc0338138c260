// SPDX-License-Identifier: GPL-3.0-or-later
// TFloydSteinbergDitherer: carries each pixel's error on to its neighbours
// (7/16 ahead, 3/16 behind below, 5/16 below, 1/16 ahead below), "ahead"
// following the direction of the current row.
#pragma once

#include <vector>

#include "gifimage/dither_engine.h"

namespace kapto {

class TFloydSteinbergDitherer final : public TDitherEngine {
 public:
  TFloydSteinbergDitherer(int width, TColorLookup& lookup);

  std::uint8_t DitherPixel(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                           std::uint8_t& outRed, std::uint8_t& outGreen,
                           std::uint8_t& outBlue) override;
  void EndRow() override;

 private:
  struct Error {
    int red = 0, green = 0, blue = 0;  // in sixteenths
  };
  // Column x sits at x + 1, so the neighbours of both edge pixels exist.
  Error& At(std::vector<Error>& row, int column) {
    return row[static_cast<std::size_t>(column + 1)];
  }

  std::vector<Error> current_;
  std::vector<Error> next_;
};

}  // namespace kapto
