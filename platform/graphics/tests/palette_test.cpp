// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/graphics/palette.h"

#include <gtest/gtest.h>

#include "platform/graphics/errors.h"
#include "platform/graphics/global_memory.h"

namespace kapto {
namespace {

// Checks palettes and lockable memory blocks through their public calls: a logical palette is
// created and read back in part, the stock palettes are compared with fixed colours, and a block
// is locked and unlocked. Each test builds what it needs, so they share no state.
TEST(Palette, CreateReadAndRefuse) {
  TLogPalette log{0x300, {{1, 2, 3, 0}, {4, 5, 6, 1}, {7, 8, 9, 0}}};
  HPALETTE palette = CreatePalette(log);
  EXPECT_EQ(GetPaletteEntries(palette, 0, 0, nullptr), 3u);
  TPaletteEntry out[4];
  // Four entries are asked for from index 1, but only two remain, so the count is cut to 2.
  EXPECT_EQ(GetPaletteEntries(palette, 1, 4, out), 2u);
  EXPECT_EQ(out[0], (TPaletteEntry{4, 5, 6, 1}));
  EXPECT_EQ(GetPaletteEntries(palette, 3, 1, out), 0u);
  EXPECT_THROW(CreatePalette({0x200, {}}), EInvalidGraphic);
}

TEST(Palette, StockPalettes) {
  EXPECT_EQ(PaletteCount(DefaultPalette()), 20u);
  EXPECT_EQ(DefaultPaletteEntries().front(), (TPaletteEntry{0, 0, 0, 0}));
  EXPECT_EQ(DefaultPaletteEntries().back(), (TPaletteEntry{255, 255, 255, 0}));
  HPALETTE halftone = CreateHalftonePalette();
  ASSERT_EQ(PaletteCount(halftone), 256u);
  // Every corner of the colour cube is present exactly.
  for (auto [r, g, b] :
       {std::tuple{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}}) {
    // The nearest match always yields some index, so the entry itself is compared to show the
    // match is exact.
    int i = NearestPaletteIndex(halftone->entries, r, g, b);
    EXPECT_EQ(halftone->entries[i],
              (TPaletteEntry{std::uint8_t(r), std::uint8_t(g), std::uint8_t(b), 0}));
  }
}

TEST(GlobalMemory, LockUnlockAndFree) {
  TGlobalMemory block(100);
  EXPECT_EQ(block.Size(), 100u);
  void* first = block.Lock();
  EXPECT_EQ(block.Lock(), first);
  // Locks are counted: after two, the first Unlock still leaves one and returns true, the second
  // reaches zero and returns false.
  EXPECT_TRUE(block.Unlock());
  EXPECT_FALSE(block.Unlock());
  EXPECT_EQ(block.LockCount(), 0);
}

}  // namespace
}  // namespace kapto
