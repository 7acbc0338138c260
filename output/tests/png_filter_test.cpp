// SPDX-License-Identifier: GPL-3.0-or-later
// The PNG row filters against the PNG standard's definitions, and the
// choice among them.
#include "output/png_filter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

namespace kapto::png {
namespace {

using Bytes = std::vector<std::uint8_t>;
constexpr std::size_t Bpp = 3;

// The PNG standard's predictor of byte i (a left, b above, c above-left).
int Predictor(TFilterType type, int a, int b, int c) {
  switch (type) {
    case FilterNone:
      return 0;
    case FilterSub:
      return a;
    case FilterUp:
      return b;
    case FilterAverage:
      return (a + b) / 2;
    case FilterPaeth: {
      const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
      return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
    }
  }
  return 0;
}

Bytes Reference(TFilterType type, const Bytes& row, const Bytes* above) {
  Bytes out{type};
  for (std::size_t i = 0; i < row.size(); ++i) {
    const int a = i >= Bpp ? row[i - Bpp] : 0;
    const int b = above ? (*above)[i] : 0;
    const int c = above && i >= Bpp ? (*above)[i - Bpp] : 0;
    out.push_back(static_cast<std::uint8_t>(row[i] - Predictor(type, a, b, c)));
  }
  return out;
}

// What a decoder makes of a filtered row.
Bytes Unfilter(const Bytes& filtered, const Bytes* above) {
  const auto type = static_cast<TFilterType>(filtered[0]);
  Bytes row(filtered.size() - 1);
  for (std::size_t i = 0; i < row.size(); ++i) {
    const int a = i >= Bpp ? row[i - Bpp] : 0;
    const int b = above ? (*above)[i] : 0;
    const int c = above && i >= Bpp ? (*above)[i - Bpp] : 0;
    row[i] = static_cast<std::uint8_t>(filtered[i + 1] + Predictor(type, a, b, c));
  }
  return row;
}

Bytes RandomRow(std::mt19937& random, std::size_t bytes, int kind) {
  Bytes row(bytes);
  for (std::size_t i = 0; i < bytes; ++i) {
    switch (kind) {
      case 0:
        row[i] = static_cast<std::uint8_t>(random());
        break;
      case 1:
        row[i] = random() % 2 ? 0 : 255;
        break;  // the extremes, where overflow would show
      default:
        row[i] = static_cast<std::uint8_t>(128 + static_cast<int>(random() % 9) - 4);
        break;
    }
  }
  return row;
}

// Every filter, on rows of every width up to 50 pixels (the vector code's
// 16-byte steps and the bytes after them), with and without a row above.
TEST(RowFilter, EachFilterIsTheStandards) {
  std::mt19937 random(1);
  for (int width = 1; width <= 50; ++width) {
    const std::size_t bytes = Bpp * static_cast<std::size_t>(width);
    TRowFilter filter(bytes);
    for (int kind = 0; kind < 3; ++kind) {
      const Bytes row = RandomRow(random, bytes, kind), above = RandomRow(random, bytes, kind);
      for (const TFilterType type : {FilterNone, FilterSub, FilterUp, FilterAverage, FilterPaeth}) {
        for (const Bytes* over : {static_cast<const Bytes*>(nullptr), &above}) {
          Bytes out(bytes + 1);
          filter.Filter(type, row.data(), over ? over->data() : nullptr, out.data());
          ASSERT_EQ(out, Reference(type, row, over))
              << "width " << width << " kind " << kind << " type " << int{type}
              << (over ? " above" : "");
        }
      }
    }
  }
}

// The chosen filter is one of the five, applied right: decoders get the row back.
TEST(RowFilter, TheChoiceDecodesBack) {
  std::mt19937 random(2);
  for (int width = 1; width <= 40; ++width) {
    const std::size_t bytes = Bpp * static_cast<std::size_t>(width);
    TRowFilter filter(bytes);
    for (int kind = 0; kind < 3; ++kind) {
      const Bytes row = RandomRow(random, bytes, kind), above = RandomRow(random, bytes, kind);
      for (const Bytes* over : {static_cast<const Bytes*>(nullptr), &above}) {
        Bytes out(bytes + 1);
        filter.Filter(row.data(), over ? over->data() : nullptr, out.data());
        ASSERT_LE(out[0], FilterPaeth);
        ASSERT_EQ(Unfilter(out, over), row) << "width " << width << " kind " << kind;
      }
    }
  }
}

TFilterType Chosen(const Bytes& row, const Bytes* above) {
  TRowFilter filter(row.size());
  Bytes out(row.size() + 1);
  filter.Filter(row.data(), above ? above->data() : nullptr, out.data());
  return static_cast<TFilterType>(out[0]);
}

// The estimate on rows whose best filter is plain: a row that repeats the
// one above is Up; a horizontal gradient is Sub; grain over a smooth surface
// is Average; Up must beat the others by a third to be taken.
TEST(RowFilter, ChoosesByTheEstimate) {
  const std::size_t bytes = 3 * 200;
  Bytes above(bytes), row(bytes);
  for (std::size_t i = 0; i < bytes; ++i)
    above[i] = row[i] = static_cast<std::uint8_t>(i * 37 % 251);
  EXPECT_EQ(+Chosen(row, &above), +FilterUp);
  for (std::size_t i = 0; i < bytes; ++i) {
    above[i] = static_cast<std::uint8_t>(i * 37 % 251);
    row[i] = static_cast<std::uint8_t>(i / 3 * 2);
  }
  EXPECT_EQ(+Chosen(row, &above), +FilterSub);
  // Up a little better than Sub, not by a third: still Sub.
  for (std::size_t i = 0; i < bytes; ++i)
    above[i] = static_cast<std::uint8_t>(row[i] - (i % 2 ? 2 : 1));
  EXPECT_EQ(+Chosen(row, &above), +FilterSub);
  std::mt19937 random(4);
  std::normal_distribution<double> grain(0.0, 6.0);
  for (std::size_t i = 0; i < bytes; ++i) {
    above[i] = static_cast<std::uint8_t>(std::clamp(100.0 + grain(random), 0.0, 255.0));
    row[i] = static_cast<std::uint8_t>(std::clamp(100.0 + grain(random), 0.0, 255.0));
  }
  EXPECT_EQ(+Chosen(row, &above), +FilterAverage);
  EXPECT_EQ(+Chosen(row, nullptr), +FilterSub);  // the top row: Average's left half is no help
}

}  // namespace
}  // namespace kapto::png
