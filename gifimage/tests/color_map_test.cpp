// SPDX-License-Identifier: GPL-3.0-or-later
// Colour maps: growth, overflow, bits per pixel, search, palette import.
#include <gtest/gtest.h>

#include "gifimage/gif_exception.h"
#include "gifimage/gif_image.h"
#include "gifimage/web_palette.h"

namespace kapto {
namespace {

// Drives the colour map inside a real sub-image and pins its limits: capacity steps, the 256-entry
// ceiling, bit width, search order and palette conversion. Tests mostly fill the map through Add
// and read it back by index; where each case needs an untouched map, it builds its own sub-image
// on the same document. The fixture's members must stay in this order, as each is built from the
// one before.
class ColorMapTest : public ::testing::Test {
 protected:
  TGIFImage document;
  TGIFSubImage image{&document};
  TGIFColorMap& map = image.ColorMap();
};

// Distinct for every i from 0 to 255. Green stays 0, so no result equals clWhite or RGB(9, 9, 9),
// which the tests use as outsiders.
TColor Grey(int i) {
  return RGB(static_cast<std::uint8_t>(i), 0, static_cast<std::uint8_t>(i));
}

TEST_F(ColorMapTest, CapacityGrowsBy16ThenBy32UpTo256) {
  std::vector<int> capacities;
  for (int i = 0; i < 256; ++i) {
    EXPECT_EQ(map.Add(Grey(i)), i);
    if (capacities.empty() || capacities.back() != map.Capacity())
      capacities.push_back(map.Capacity());
  }
  EXPECT_EQ(capacities, (std::vector<int>{16, 32, 64, 96, 128, 160, 192, 224, 256}));
}

TEST_F(ColorMapTest, SetCapacityRoundsUpAndStopsAt256) {
  struct Case {
    int size, capacity;
  };
  for (const Case c : {Case{1, 16}, Case{16, 16}, Case{17, 32}, Case{256, 256}, Case{300, 256}}) {
    TGIFSubImage fresh(&document);
    fresh.ColorMap().SetCapacity(c.size);
    EXPECT_EQ(fresh.ColorMap().Capacity(), c.capacity) << c.size;
  }
  map.SetCapacity(64);
  map.SetCapacity(20);
  EXPECT_EQ(map.Capacity(), 64) << "never shrinks";
}

TEST_F(ColorMapTest, The257thColourOverflowsAndChangesNothing) {
  for (int i = 0; i < 256; ++i) map.Add(Grey(i));
  try {
    map.Add(clWhite);
    FAIL() << "no exception";
  } catch (const GIFException& e) {
    EXPECT_STREQ(e.what(), "Color table overflow");
  }
  EXPECT_EQ(map.Count(), 256);
  EXPECT_EQ(map.Color(255), Grey(255));
  // On a full map an unknown colour needs a new entry and throws, while a known one needs only the
  // search.
  EXPECT_THROW(map.AddUnique(clWhite), GIFException);
  EXPECT_EQ(map.AddUnique(Grey(7)), 7) << "known colours still found when full";
}

TEST_F(ColorMapTest, BitsPerPixelByCount) {
  // The width must hold index count - 1: 5 colours reach index 4, so 3 bits. One colour still
  // takes 1 bit; an empty map gives 0.
  const std::pair<int, int> cases[] = {{0, 0}, {1, 1},   {2, 1},   {3, 2},  {4, 2},
                                       {5, 3}, {128, 7}, {129, 8}, {256, 8}};
  for (auto [count, bits] : cases) {
    TGIFSubImage fresh(&document);
    for (int i = 0; i < count; ++i) fresh.ColorMap().Add(Grey(i));
    EXPECT_EQ(fresh.ColorMap().GetBitsPerPixel(), bits) << count;
  }
}

TEST_F(ColorMapTest, IndexOfFindsTheLastMatchUnlessSorted) {
  // White sits at both 3 and 7, so the index returned shows which end the search favours.
  for (int i = 0; i < 9; ++i) map.Add(i == 3 || i == 7 ? clWhite : Grey(i));
  EXPECT_EQ(map.IndexOf(clWhite), 7);
  EXPECT_EQ(map.IndexOf(RGB(9, 9, 9)), -1);
  map.SetSorted(true);
  EXPECT_EQ(map.IndexOf(clWhite), 3);
  map.Add(Grey(100));
  EXPECT_FALSE(map.Sorted()) << "Add clears the sorted flag";
}

TEST_F(ColorMapTest, ImportPaletteAndExportPalette) {
  map.ImportPalette(WebPalette());
  EXPECT_EQ(map.Count(), 216);
  // 216 entries round up to the next multiple of 32, 7 * 32 = 224.
  EXPECT_EQ(map.Capacity(), 224);
  EXPECT_EQ(map.Color(180), RGB(255, 0, 0));

  const HPALETTE exported = map.ExportPalette();
  ASSERT_EQ(PaletteCount(exported), 216u);
  EXPECT_EQ(exported->entries[5], (TPaletteEntry{0, 0, 255, 4}));

  map.ImportPalette(nullptr);
  EXPECT_EQ(map.Count(), 0);
  EXPECT_EQ(map.ExportPalette(), nullptr);
}

TEST_F(ColorMapTest, ImportColorTableSwapsToRedGreenBlue) {
  // TRGBQuad stores blue first, so 1, 2, 3 is blue 1, green 2, red 3.
  const TRGBQuad table[2] = {{1, 2, 3, 0}, {4, 5, 6, 0}};
  map.ImportColorTable(table, 2);
  ASSERT_EQ(map.Count(), 2);
  EXPECT_EQ(map.Color(0), RGB(3, 2, 1));
  EXPECT_EQ(map.Color(1), RGB(6, 5, 4));
}

TEST_F(ColorMapTest, AssignCopiesEntriesCapacityAndSortedFlag) {
  for (int i = 0; i < 20; ++i) map.Add(Grey(i));
  map.SetSorted(true);
  TGIFSubImage other(&document);
  other.ColorMap().Assign(&map);
  EXPECT_EQ(other.ColorMap().Count(), 20);
  EXPECT_EQ(other.ColorMap().Capacity(), 32);
  EXPECT_TRUE(other.ColorMap().Sorted());
  EXPECT_EQ(other.ColorMap().Color(19), Grey(19));
}

}  // namespace
}  // namespace kapto
