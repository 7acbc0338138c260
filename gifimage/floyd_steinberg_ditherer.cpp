// SPDX-License-Identifier: GPL-3.0-or-later
#include "gifimage/floyd_steinberg_ditherer.h"

#include <algorithm>

namespace kapto {

namespace {

// Adding 8 before the shift rounds to the nearest whole step: 70 sixteenths give 78 >> 4 = 4, and
// -70 give -62 >> 4 = -4. The clamp keeps the sum within a byte.
std::uint8_t WithError(std::uint8_t value, int sixteenths) {
  return static_cast<std::uint8_t>(std::clamp(value + ((sixteenths + 8) >> 4), 0, 255));
}

}  // namespace

TFloydSteinbergDitherer::TFloydSteinbergDitherer(int width, TColorLookup& lookup)
    : TDitherEngine(width, lookup),
      current_(static_cast<std::size_t>(width) + 2),
      next_(static_cast<std::size_t>(width) + 2) {}

std::uint8_t TFloydSteinbergDitherer::DitherPixel(std::uint8_t red, std::uint8_t green,
                                                  std::uint8_t blue, std::uint8_t& outRed,
                                                  std::uint8_t& outGreen, std::uint8_t& outBlue) {
  const int x = Column(), ahead = Step();
  const Error& carried = At(current_, x);
  const std::uint8_t r = WithError(red, carried.red);
  const std::uint8_t g = WithError(green, carried.green);
  const std::uint8_t b = WithError(blue, carried.blue);
  const std::uint8_t index = ColorLookup().MapColor(r, g, b, outRed, outGreen, outBlue);

  // Measured from the corrected and clamped colour, not from the input, so whatever the clamp cut
  // off is not passed on. The weights add up to 16: an error of 10 is stored as 70, 30, 50 and 10
  // sixteenths, 160 in all.
  const Error error{r - outRed, g - outGreen, b - outBlue};
  auto spread = [&](Error& to, int weight) {
    to.red += error.red * weight;
    to.green += error.green * weight;
    to.blue += error.blue * weight;
  };
  spread(At(current_, x + ahead), 7);
  spread(At(next_, x - ahead), 3);
  spread(At(next_, x), 5);
  spread(At(next_, x + ahead), 1);
  Advance();
  return index;
}

void TFloydSteinbergDitherer::EndRow() {
  // The errors gathered for the row below become the current ones. The old row must then be
  // cleared, or its used errors would be added to those of the row after.
  std::swap(current_, next_);
  std::fill(next_.begin(), next_.end(), Error{});
  TDitherEngine::EndRow();
}

}  // namespace kapto
