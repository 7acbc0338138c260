// SPDX-License-Identifier: GPL-3.0-or-later
// Colour reduction: the web-palette rule, the walk over the rows, the
// reduced bitmap's layout, and the other reduction methods.
#include <gtest/gtest.h>

#include <random>

#include "gif_test_support.h"
#include "gifimage/dib_writer.h"
#include "gifimage/dither_engine.h"
#include "gifimage/gif_exception.h"
#include "gifimage/netscape_color_lookup.h"
#include "gifimage/reduce_colors.h"
#include "gifimage/web_palette.h"

namespace kapto::test {
namespace {

// Checks colour reduction from its parts up to whole bitmaps. The lookup turns a colour into a
// palette index and the colour shown for it, the web palette holds those colours, and the dither
// engine decides the order in which a row's pixels are visited. ReduceColors is then run on small
// generated bitmaps, and the indices in its rows and the colours in its table are compared with
// worked values. The last cases cover the custom palette, error spreading and the choices that
// raise GIFException.
TEST(NetscapeColorLookup, MapsEachChannelByItsOwnRule) {
  struct Case {
    TColor color;
    int index;
    TColor shown;
  };
  // The channels are levelled separately by (v + 3) / 51. For (47, 48, 98) that gives 50 / 51 = 0,
  // 51 / 51 = 1 and 101 / 51 = 1, so the index is 36 * 0 + 6 * 1 + 1 = 7 and the colour shown is
  // (0, 51, 51).
  const Case cases[] = {
      {RGB(0, 0, 0), 0, RGB(0, 0, 0)},
      {RGB(255, 255, 255), 215, RGB(255, 255, 255)},
      {RGB(255, 0, 0), 180, RGB(255, 0, 0)},
      {RGB(0, 255, 0), 30, RGB(0, 255, 0)},
      {RGB(0, 0, 255), 5, RGB(0, 0, 255)},
      {RGB(128, 128, 128), 86, RGB(102, 102, 102)},
      {RGB(192, 192, 192), 129, RGB(153, 153, 153)},
      {RGB(47, 48, 98), 7, RGB(0, 51, 51)},
      {RGB(30, 30, 30), 0, RGB(0, 0, 0)},  // nearer to 51, still level 0
      {RGB(47, 47, 47), 0, RGB(0, 0, 0)},
      {RGB(48, 48, 48), 43, RGB(51, 51, 51)},
      {RGB(251, 251, 251), 172, RGB(204, 204, 204)},
      {RGB(252, 252, 252), 215, RGB(255, 255, 255)},
      {RGB(251, 252, 0), 174, RGB(204, 255, 0)},
  };
  // The web rule is pure arithmetic, so this lookup works without a palette.
  TNetscapeColorLookup lookup(nullptr);
  EXPECT_EQ(lookup.ColorCount(), 216);
  for (const Case& c : cases) {
    // Left unset because MapColor fills them in; they must not be read before that call.
    std::uint8_t r, g, b;
    EXPECT_EQ(lookup.MapColor(GetRValue(c.color), GetGValue(c.color), GetBValue(c.color), r, g, b),
              c.index)
        << std::hex << c.color;
    EXPECT_EQ(RGB(r, g, b), c.shown) << std::hex << c.color;
  }
}

TEST(WebPalette, HoldsTheColourCubeRedSlowest) {
  const HPALETTE palette = WebPalette();
  // An ASSERT, because the lines below index entries up to 215 directly.
  ASSERT_EQ(PaletteCount(palette), 216u);
  EXPECT_EQ(palette->palVersion, 0x300);
  EXPECT_EQ(palette->entries[0], (TPaletteEntry{0, 0, 0, 0}));
  // Levels 2, 3 and 4 give index 72 + 18 + 4 = 94. Three different levels make swapped channels
  // show up.
  EXPECT_EQ(palette->entries[36 * 2 + 6 * 3 + 4], (TPaletteEntry{102, 153, 204, 0}));
  EXPECT_EQ(palette->entries[215], (TPaletteEntry{255, 255, 255, 0}));
}

TEST(DitherEngine, WalksRowsAlternately) {
  TNetscapeColorLookup lookup(nullptr);
  TDitherEngine engine(3, lookup);
  std::vector<int> visited;
  for (int row = 0; row < 3; ++row) {
    // Both limits are needed: a row walked to the right ends at column 3, one walked to the left
    // at column -1.
    while (engine.Column() >= 0 && engine.Column() < engine.RowWidth()) {
      visited.push_back(engine.Column());
      std::uint8_t r, g, b;
      // Called for its step to the next column; without it the loop would not end. The mapped
      // colour is not looked at.
      engine.DitherPixel(0, 0, 0, r, g, b);
    }
    // Turns the direction round and puts the column on the first pixel of the next row.
    engine.EndRow();
  }
  EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 2, 1, 0, 0, 1, 2}));
}

TColor RandomColor(std::mt19937& random) {
  // Keeps the low 24 bits, so the three channels vary and the top byte is 0.
  return static_cast<TColor>(random() & 0xFFFFFF);
}

// Every pixel of the reduced bitmap against the rule, for sizes that walk odd
// rows both ways and a single column, and one large enough to map in two
// bands, with an odd number of rows.
TEST(ReduceColors, WebPaletteResultMatchesTheRuleAtEveryPixel) {
  // No width here is a multiple of 4, so the 8-bit rows carry padding, and ignoring it would shift
  // every row after the first.
  const std::pair<int, int> sizes[] = {{1, 1}, {1, 5}, {5, 3}, {7, 4}, {33, 9}, {601, 437}};
  // A fixed seed gives the same colours on each run, so a failure can be repeated.
  std::mt19937 random(11);
  for (const auto& size : sizes) {
    const int width = size.first, height = size.second;
    std::vector<TColor> colors(static_cast<std::size_t>(width * height));
    for (TColor& c : colors) c = RandomColor(random);
    auto source = MakeScreenBitmap(width, height, [&](int x, int y) {
      return colors[static_cast<std::size_t>(y * width + x)];
    });
    // The source is changed by the call, so a caller that still needs its old format must copy it
    // first.
    const auto result = ReduceColors(*source, rmNetscape, dmNearest, 8, nullptr);

    EXPECT_EQ(source->PixelFormat(), TPixelFormat::pf24bit) << "source converted in place";
    ASSERT_EQ(result->PixelFormat(), TPixelFormat::pf8bit);
    ASSERT_EQ(result->Width(), width);
    ASSERT_EQ(result->Height(), height);
    for (int y = 0; y < height; ++y) {
      const std::uint8_t* row = static_cast<const TBitmap&>(*result).ScanLine(y);
      for (int x = 0; x < width; ++x) {
        // This WebIndex takes a whole colour, unlike the three-level one in web_palette.h. ASSERT
        // stops at the first wrong pixel; the largest size has 601 * 437 = 262637 of them.
        ASSERT_EQ(row[x], WebIndex(colors[static_cast<std::size_t>(y * width + x)]))
            << width << "x" << height << " at " << x << "," << y;
      }
    }
  }
}

TEST(ReduceColors, ColourTableIsTheWebPaletteThenBlack) {
  auto source = MakeScreenBitmap(2, 2, [](int, int) { return clWhite; });
  const auto result = ReduceColors(*source, rmNetscape, dmNearest, 8, nullptr);
  const auto& table = result->Image().Format().colormap;
  ASSERT_EQ(table.size(), 256u);
  // Pure red is level 5 in red alone: 36 * 5 = 180.
  EXPECT_EQ(table[180], (TPaletteEntry{255, 0, 0, 0}));
  for (std::size_t i = 216; i < 256; ++i) EXPECT_EQ(table[i], TPaletteEntry{}) << i;
}

// A source without pixels raises an exception, whereas a lookup without colours, in
// CustomPaletteAndNone, returns an empty bitmap.
TEST(ReduceColors, EmptySourceHasInvalidDimensions) {
  TBitmap empty;
  try {
    ReduceColors(empty, rmNetscape, dmNearest, 8, nullptr);
    FAIL() << "no exception";
  } catch (const GIFException& e) {
    EXPECT_STREQ(e.what(), "Invalid image dimensions");
  }
}

TEST(DIBWriter, RefusesOtherFormatsAndEmptySizes) {
  TBitmap target;
  // Gives the text of the constructor's GIFException, or an empty string when the arguments are
  // accepted. An exception of another type is not caught here and fails the test.
  const auto message = [&](TPixelFormat format, int w, int h) -> std::string {
    try {
      TDIBWriter writer(target, format, w, h, nullptr);
    } catch (const GIFException& e) {
      return e.what();
    }
    return "";
  };
  // The size is valid here, so only the format can be the cause.
  EXPECT_EQ(message(TPixelFormat::pf4bit, 1, 1), "Unsupported PixelFormat");
  EXPECT_EQ(message(TPixelFormat::pf8bit, 0, 1), "Invalid image dimensions");
  EXPECT_EQ(message(TPixelFormat::pf8bit, 1, 0), "Invalid image dimensions");
  EXPECT_EQ(message(TPixelFormat::pf24bit, 1, 1), "");

  TDIBWriter writer(target, TPixelFormat::pf8bit, 2, 2, nullptr);
  // Two rows make 0 and 1 the valid addresses; both neighbours just outside are tried.
  EXPECT_THROW(writer.RowAddress(2), EInvalidGraphic);
  EXPECT_THROW(writer.RowAddress(-1), EInvalidGraphic);
}

TEST(ReduceColors, OtherMethodsMapToTheirPalettes) {
  struct Case {
    TColorReduction method;
    TColor color;
    // The expected index, or -1 where only the colour shown is checked.
    int index;
  };
  // For monochrome the weighted sum must be strictly above 32512: grey 128 gives 256 * 128 = 32768
  // and turns white.
  const Case cases[] = {
      {rmGrayScale, RGB(255, 255, 255), 255},
      {rmGrayScale, RGB(100, 0, 0), 30},      // 77 * 100 / 256
      {rmMonochrome, RGB(127, 127, 127), 0},  // 256 * 127 = 32512, not above
      {rmMonochrome, RGB(128, 128, 128), 1},
      {rmMonochrome, RGB(0, 217, 0), 1},  // 150 * 217 = 32550, above 32512
      {rmMonochrome, RGB(0, 216, 0), 0},  // 32400
      {rmWindowsGray, RGB(100, 100, 100), 1},
      {rmWindowsGray, RGB(250, 250, 250), 3},
      {rmWindowsGray, RGB(10, 10, 10), 0},
      {rmWindows20, RGB(255, 255, 255), -1},
  };
  for (const Case& c : cases) {
    auto source = MakeScreenBitmap(3, 2, [&](int, int) { return c.color; });
    const auto result = ReduceColors(*source, c.method, dmNearest, 8, nullptr);
    // All six pixels have one colour, so the last pixel of the last row stands for the rest.
    const std::uint8_t index = static_cast<const TBitmap&>(*result).ScanLine(1)[2];
    const TPaletteEntry shown = result->Image().Format().colormap[index];
    if (c.index >= 0) {
      EXPECT_EQ(index, c.index) << int(c.method) << " " << std::hex << c.color;
    } else {
      EXPECT_EQ(shown, (TPaletteEntry{255, 255, 255, 0})) << "white is a static colour";
    }
  }
}

TEST(ReduceColors, CustomPaletteAndNone) {
  TLogPalette log;
  log.entries = {{10, 10, 10, 0}, {200, 0, 0, 0}, {0, 0, 200, 0}};
  const HPALETTE custom = CreatePalette(log);
  // The left pixel (190, 30, 0) lies close to entry 1, the right one (0, 10, 180) to entry 2.
  auto source =
      MakeScreenBitmap(2, 1, [](int x, int) { return x ? RGB(0, 10, 180) : RGB(190, 30, 0); });
  const auto result = ReduceColors(*source, rmPalette, dmNearest, 8, custom);
  const std::uint8_t* row = static_cast<const TBitmap&>(*result).ScanLine(0);
  EXPECT_EQ(row[0], 1);
  EXPECT_EQ(row[1], 2);

  EXPECT_TRUE(ReduceColors(*source, rmPalette, dmNearest, 8, nullptr)->Empty())
      << "a lookup without colours gives up";

  const auto copy = ReduceColors(*source, rmNone, dmNearest, 8, nullptr);
  EXPECT_EQ(copy->PixelFormat(), TPixelFormat::pf24bit);
  // A 24-bit row stores blue, green, red, so byte 2 is the red of the first pixel.
  EXPECT_EQ(static_cast<const TBitmap&>(*copy).ScanLine(0)[2], 190);
}

TEST(ReduceColors, FloydSteinbergSpreadsTheError) {
  // Mid grey in black and white: about half the pixels become white, and
  // colours already in the palette stay exactly as they are.
  auto grey = MakeScreenBitmap(16, 16, [](int, int) { return RGB(128, 128, 128); });
  const auto dithered = ReduceColors(*grey, rmMonochrome, dmFloydSteinberg, 8, nullptr);
  int white = 0;
  for (int y = 0; y < 16; ++y) {
    // White has index 1 and black 0, so adding up the indices counts the white pixels.
    for (int x = 0; x < 16; ++x) white += static_cast<const TBitmap&>(*dithered).ScanLine(y)[x];
  }
  EXPECT_NEAR(white, 128, 8);

  // Black and white are both exact web colours, indices 0 and 215, so no error arises and nothing
  // is spread to the neighbours.
  auto exact = MakeScreenBitmap(9, 5, [](int x, int y) { return (x + y) % 2 ? clWhite : clBlack; });
  const auto kept = ReduceColors(*exact, rmNetscape, dmFloydSteinberg, 8, nullptr);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 9; ++x) {
      EXPECT_EQ(static_cast<const TBitmap&>(*kept).ScanLine(y)[x], (x + y) % 2 ? 215 : 0);
    }
  }
}

TEST(ReduceColors, UnbuiltMethodsRaiseGIFException) {
  auto source = MakeScreenBitmap(2, 2, [](int, int) { return clWhite; });
  EXPECT_THROW(ReduceColors(*source, rmQuantize, dmNearest, 8, nullptr), GIFException);
  EXPECT_THROW(ReduceColors(*source, rmQuantizeWindows, dmNearest, 8, nullptr), GIFException);
  // rmNetscape itself works, as the cases above show; here it is the dither mode that is refused.
  EXPECT_THROW(ReduceColors(*source, rmNetscape, dmStucki, 8, nullptr), GIFException);
}

}  // namespace
}  // namespace kapto::test
