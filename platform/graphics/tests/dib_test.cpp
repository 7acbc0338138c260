// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/graphics/dib.h"

#include <gtest/gtest.h>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/tests/fixtures.h"

namespace kapto {
namespace {

// A BITMAPINFO with room for 256 colours.
struct InfoBlock {
  // The header comes first and the table right after it, so the cast in get() lets one block serve
  // as a header followed by up to 256 colour entries.
  TBitmapInfoHeader header;
  TRGBQuad colors[256];
  TBitmapInfo* get() { return reinterpret_cast<TBitmapInfo*>(this); }
};

TEST(GetDIBits, QueryThenRowsBottomUp) {
  TBitmap bitmap;
  bitmap.SetPixelFormat(TPixelFormat::pf32bit);
  bitmap.SetSize(3, 2);
  // The top row is red and the bottom row a blue ramp: 255 * (x + 1) / 3 gives 85, 170 and 255, so
  // swapped rows, columns or channels all show up.
  testing::Fill(bitmap.MutableImage(),
                [](int x, int y) { return y == 0 ? 0xFF0000u : 0x0000FFu * (x + 1) / 3; });
  auto dc = GetDC();
  InfoBlock info{};
  info.header.biWidth = 3;
  info.header.biHeight = 2;
  info.header.biBitCount = 24;
  // With no buffer the call only fills in the header; biSizeImage must be known before the buffer
  // for the second call can be sized.
  ASSERT_NE(GetDIBits(*dc, bitmap.Handle(), 0, 2, nullptr, info.get(), DIB_RGB_COLORS), 0);
  // Three pixels of 3 bytes make 9, rounded up to a multiple of four: 12 bytes per row.
  EXPECT_EQ(info.header.biSizeImage, 2u * 12u);
  std::vector<std::uint8_t> bits(info.header.biSizeImage);
  EXPECT_EQ(GetDIBits(*dc, bitmap.Handle(), 0, 2, bits.data(), info.get(), DIB_RGB_COLORS), 2);
  // First DIB row = bottom row (blue ramp); second = top row (red).
  const std::uint8_t expected[24] = {85, 0, 0,   170, 0, 0,   255, 0, 0,   0, 0, 0,
                                     0,  0, 255, 0,   0, 255, 0,   0, 255, 0, 0, 0};
  EXPECT_EQ(bits, std::vector<std::uint8_t>(expected, expected + 24));
}

TEST(GetDIBits, EightBitsUseTheSelectedPaletteAsColourTable) {
  std::vector<TPaletteEntry> map(256);
  map[1] = {255, 0, 0, 0};
  map[2] = {0, 0, 255, 0};
  // The screen must be installed before the bitmap is sized: the bitmap names no pixel format, yet
  // its rows are written below as one palette index per byte.
  testing::TTestScreen screen(TDeviceFormat::Palette8(map), 2, 1);
  TScreenInstaller installed(screen);
  TBitmap bitmap;
  bitmap.SetSize(2, 1);
  bitmap.ScanLine(0)[0] = 2;
  bitmap.ScanLine(0)[1] = 1;
  auto dc = GetDC();
  EXPECT_EQ(dc->GetDeviceCaps(RASTERCAPS) & RC_PALETTE, RC_PALETTE);
  EXPECT_EQ(dc->GetDeviceCaps(BITSPIXEL), 8);
  // Selecting comes before realizing, which works on the palette the context currently holds; the
  // old one is kept to be put back at the end.
  HPALETTE old = SelectPalette(*dc, bitmap.Palette(), true);
  EXPECT_EQ(RealizePalette(*dc), 256u);
  InfoBlock info{};
  info.header.biWidth = 2;
  info.header.biHeight = 1;
  info.header.biBitCount = 8;
  GetDIBits(*dc, bitmap.Handle(), 0, 1, nullptr, info.get(), DIB_RGB_COLORS);
  // Entry 1 of the map is red, and a colour-table entry is stored blue first, so the 255 moves to
  // the third byte.
  EXPECT_EQ(info.colors[1], (TRGBQuad{0, 0, 255, 0}));
  EXPECT_EQ(info.colors[2], (TRGBQuad{255, 0, 0, 0}));
  std::vector<std::uint8_t> bits(info.header.biSizeImage);
  GetDIBits(*dc, bitmap.Handle(), 0, 1, bits.data(), info.get(), DIB_RGB_COLORS);
  // The pixels stay indices, in the order written; only the table gives them colours.
  EXPECT_EQ(bits[0], 2);
  EXPECT_EQ(bits[1], 1);
  SelectPalette(*dc, old, true);
  TPaletteEntry system[256];
  EXPECT_EQ(GetSystemPaletteEntries(*dc, 0, 256, system), 256u);
  EXPECT_EQ(system[1], map[1]);
}

TEST(StretchDIBits, DrawsTheWholeDibStretchedIntoTheRectangle) {
  // 2x2, bottom-up: bottom row blue, top row red.
  InfoBlock info{};
  info.header.biWidth = 2;
  info.header.biHeight = 2;
  info.header.biBitCount = 24;
  // Each row is two pixels of 3 bytes plus 2 bytes of padding, so 8 bytes a row and 16 in all.
  const std::uint8_t bits[16] = {255, 0, 0, 255, 0, 0, 0, 0, 0, 0, 255, 0, 0, 255, 0, 0};
  TBitmap target;
  target.SetPixelFormat(TPixelFormat::pf24bit);
  target.SetSize(5, 6);
  // The result counts source rows, hence 2 and not the 4 rows drawn. Each source pixel becomes a
  // 2x2 block, so red covers rows 1 and 2 and blue rows 3 and 4.
  EXPECT_EQ(StretchDIBits(target.Canvas().Handle(), 1, 1, 4, 4, 0, 0, 2, 2, bits, info.get(),
                          DIB_RGB_COLORS, SRCCOPY),
            2);
  EXPECT_EQ(testing::PixelRgb(target.Image(), 0, 0), 0u);
  EXPECT_EQ(testing::PixelRgb(target.Image(), 1, 1), 0xFF0000u);
  EXPECT_EQ(testing::PixelRgb(target.Image(), 4, 2), 0xFF0000u);
  EXPECT_EQ(testing::PixelRgb(target.Image(), 1, 3), 0x0000FFu);
  EXPECT_EQ(testing::PixelRgb(target.Image(), 4, 4), 0x0000FFu);
  // Row 5 lies just below the rectangle, whose bottom edge is 1 + 4 and exclusive.
  EXPECT_EQ(testing::PixelRgb(target.Image(), 4, 5), 0u);
}

}  // namespace
}  // namespace kapto
