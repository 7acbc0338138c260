// SPDX-License-Identifier: GPL-3.0-or-later
// PNG row filters for rows of 3-byte pixels (8-bit red, green, blue), the
// filter chosen for each row by a cheap estimate.
//
// The estimate is the sum of the filtered bytes' distances from zero, read
// as signed, for each of None, Sub, Up, Average and Paeth. Up and
// Paeth are taken only where their sum is below two thirds of the others':
// on screen pictures rows of those two break the runs and repeats that
// deflate matches in rows of Sub, and the files come out larger although
// their sums are smaller. Measured on 3840x2160 pictures with libdeflate
// (bench/compare_png.sh's two): a desktop 4 % smaller than with the plain
// estimate and 1 % smaller than with Sub on every row; a photograph 5 %
// smaller than with Sub on every row (Average is taken on every row).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kapto::png {

enum TFilterType : std::uint8_t { FilterNone, FilterSub, FilterUp, FilterAverage, FilterPaeth };

class TRowFilter {
 public:
  // For rows of `rowBytes` bytes, 3 a pixel.
  explicit TRowFilter(std::size_t rowBytes);

  // Writes the chosen filter's type and the filtered row into `out`
  // (rowBytes + 1 bytes). `above` is the row above, unfiltered, or nullptr
  // for the picture's top row.
  void Filter(const std::uint8_t* row, const std::uint8_t* above, std::uint8_t* out);

  // One filter, for tests.
  void Filter(TFilterType type, const std::uint8_t* row, const std::uint8_t* above,
              std::uint8_t* out);

 private:
  std::size_t rowBytes_;
  std::vector<std::uint8_t> zeros_;    // the row above the top row
  std::vector<std::uint8_t> scratch_;  // a filtered row per filter
};

}  // namespace kapto::png
