// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/graphics/canvas.h"

#include <gtest/gtest.h>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/tests/fixtures.h"

namespace kapto {
namespace {

using testing::PixelRgb;

// A 7x5 32-bit bitmap with a distinct value in every pixel.
void FillDistinct(TBitmap& bitmap) {
  bitmap.SetPixelFormat(TPixelFormat::pf32bit);
  bitmap.SetSize(7, 5);
  // The largest product, 0x102030 * 35, runs past 24 bits, but the factor is 16 times an odd
  // number, so the low 24 bits still differ from pixel to pixel.
  testing::Fill(bitmap.MutableImage(), [](int x, int y) { return 0x102030u * (y * 7 + x + 1); });
}

TEST(InvertingRectangle, TwiceRestoresEveryPixelInEveryDirection) {
  struct Corners {
    int x1, y1, x2, y2;
  };
  const Corners cases[] = {{1, 1, 5, 4},   {5, 4, 1, 1},   {5, 1, 1, 4},
                           {1, 4, 5, 1},                                  // four drag directions
                           {2, 2, 2, 2},   {2, 1, 2, 4},   {1, 2, 5, 2},  // no extent
                           {3, 1, 4, 4},   {1, 3, 6, 4},                  // one pixel wide or high
                           {-3, -2, 9, 8}, {-5, -5, 3, 3}, {6, 4, 12, 9}};  // beyond the bitmap
  for (const Corners& c : cases) {
    TBitmap bitmap;
    FillDistinct(bitmap);
    const auto before = testing::ImageBytes(bitmap.Image());
    TCanvas& canvas = bitmap.Canvas();
    canvas.Pen.Mode = TPenMode::pmNot;
    canvas.Pen.Width = 1;
    // Without a fill, the rectangle touches its outline and nothing else.
    canvas.Brush.Style = TBrushStyle::bsClear;
    // Inverting undoes itself, so the second call restores the image only if it touches the same
    // pixels as the first.
    canvas.Rectangle(c.x1, c.y1, c.x2, c.y2);
    canvas.Rectangle(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(testing::ImageBytes(bitmap.Image()), before)
        << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
  }
}

TEST(InvertingRectangle, OutlineCoversTheBorderOfTheHalfOpenRectangle) {
  TBitmap bitmap;
  bitmap.SetPixelFormat(TPixelFormat::pf8bit);
  bitmap.SetSize(6, 5);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Pen.Mode = TPenMode::pmNot;
  canvas.Brush.Style = TBrushStyle::bsClear;
  canvas.Rectangle(4, 3, 1, 0);  // dragged up and left: the same outline as (1,0)-(4,3)
  // Columns 1 to 3 and rows 0 to 2, since the right and bottom edges are left out, with a hole at
  // (2,1). A corner inverted twice would be back at 0 and fail here.
  const char* expected[] = {".xxx..", ".x.x..", ".xxx..", "......", "......"};
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 6; ++x)
      EXPECT_EQ(bitmap.ScanLine(y)[x] != 0, expected[y][x] == 'x') << x << "," << y;
}

TEST(CopyRect, PlainCopyAndBlackOutsideTheSource) {
  TBitmap source;
  source.SetPixelFormat(TPixelFormat::pf24bit);
  source.SetSize(3, 3);
  testing::Fill(source.MutableImage(), [](int, int) { return 0xFF0000u; });
  TBitmap dest;
  dest.SetPixelFormat(TPixelFormat::pf24bit);
  dest.SetSize(4, 4);
  // Green is neither the source's colour nor the black expected outside it, so a pixel that wasn't
  // written stands out.
  testing::Fill(dest.MutableImage(), [](int, int) { return 0x00FF00u; });
  // The source rectangle starts one pixel above and left of the source.
  dest.Canvas().CopyRect(Rect(0, 0, 4, 4), source.Canvas(), Rect(-1, -1, 3, 3));
  // Pixel (x, y) comes from (x - 1, y - 1), which puts column 0 and row 0 outside the source.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      EXPECT_EQ(PixelRgb(dest.Image(), x, y), (x == 0 || y == 0) ? 0u : 0xFF0000u) << x << "," << y;
}

TEST(CopyRect, ScalesByNearestPixelAndConvertsLayouts) {
  testing::TTestScreen screen(TDeviceFormat::Rgb565(), 2, 1);
  testing::Fill(screen.Image(), [](int x, int) { return x == 0 ? 0xFF0000u : 0x0000FFu; });
  TScreenInstaller installed(screen);
  // Declared before the canvas built on it, so it is destroyed after it.
  auto dc = GetDC();
  TCanvas screenCanvas(*dc);
  TBitmap dest;
  dest.SetPixelFormat(TPixelFormat::pf32bit);
  dest.SetSize(4, 2);
  dest.Canvas().CopyRect(Rect(0, 0, 4, 2), screenCanvas, Rect(0, 0, 2, 1));
  // Four columns drawn from two: x * 2 / 4 gives source columns 0, 0, 1, 1, and both rows come
  // from row 0.
  const std::uint32_t expected[4] = {0xFF0000, 0xFF0000, 0x0000FF, 0x0000FF};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(PixelRgb(dest.Image(), x, y), expected[x]);
}

TEST(CopyRect, FromTheInstalledScreenAtItsDepth) {
  testing::TTestScreen screen(TDeviceFormat::Rgb555(), 5, 3);
  // 0xF8 uses just the top five bits of a channel, so the colour fits 555 without loss.
  testing::Fill(screen.Image(), [](int x, int y) { return x == y ? 0xF8F8F8u : 0x000000u; });
  TScreenInstaller installed(screen);
  TBitmap bitmap;
  // No pixel format is set, so the bitmap takes the screen's layout and the raw bytes can be
  // compared at the end.
  bitmap.SetWidth(Screen().Width());
  bitmap.SetHeight(Screen().Height());
  auto dc = GetDC();
  TCanvas canvas(*dc);
  bitmap.Canvas().CopyRect(Rect(0, 0, 5, 3), canvas, Rect(0, 0, 5, 3));
  EXPECT_EQ(testing::ImageBytes(bitmap.Image()), testing::ImageBytes(screen.Image()));
}

}  // namespace
}  // namespace kapto
