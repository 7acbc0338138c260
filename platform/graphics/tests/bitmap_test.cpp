// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/graphics/bitmap.h"

#include <gtest/gtest.h>

#include <utility>

#include "platform/graphics/errors.h"
#include "platform/graphics/tests/fixtures.h"

namespace kapto {
namespace {

using testing::PixelRgb;
using testing::TTestScreen;

// Exercises TBitmap: layouts and conversion between them, row padding, pixels shared until
// written, handles taken out and put back, and refused input. A bitmap that is sized without a
// format takes the layout of the installed screen, so tests that depend on that layout install a
// TTestScreen before sizing anything. The palette built here gives red, green and blue different
// values at each index, so a mixed-up channel or a skipped palette lookup shows in the expected
// bytes.
std::vector<TPaletteEntry> Gray256() {
  std::vector<TPaletteEntry> map;
  for (int i = 0; i < 256; ++i) {
    auto v = static_cast<std::uint8_t>(255 - i);
    map.push_back({v, static_cast<std::uint8_t>(i), 7, 0});
  }
  return map;
}

// One screen to run the parameterised test on. The name becomes the suffix of the test's name, and
// bitsPerPixel is the storage expected of a bitmap made there, not its count of colour bits:
// Rgb555 still takes 16.
struct ScreenKind {
  const char* name;
  TDeviceFormat format;
  int bitsPerPixel;
};

class OnEveryScreen : public ::testing::TestWithParam<ScreenKind> {};

// Setting a size makes a bitmap in the screen's own layout; setting a
// format converts it in place to a device-independent one with the same
// colours, as far as the screen could show them.
TEST_P(OnEveryScreen, SizedBitmapsTakeTheScreenLayoutAndConvertWithTheirColours) {
  TTestScreen screen(GetParam().format, 4, 4);
  // Declared after the screen, so it is destroyed first, while the screen still exists.
  TScreenInstaller installed(screen);
  TBitmap bitmap;
  bitmap.SetWidth(5);
  bitmap.SetHeight(3);
  EXPECT_EQ(bitmap.PixelFormat(), TPixelFormat::pfDevice);
  EXPECT_EQ(bitmap.HandleType(), TBitmapHandleType::bmDDB);
  EXPECT_EQ(bitmap.Image().Format().bitsPerPixel, GetParam().bitsPerPixel);
  testing::Fill(bitmap.MutableImage(), [](int x, int) { return testing::RedOnBlue(x, 5); });
  // The colours are read back instead of being written as constants, because a 16-bit or palette
  // screen may hold only an approximation. The conversion has to keep what was stored, not what
  // was asked for.
  const std::uint32_t red = PixelRgb(bitmap.Image(), 0, 0);
  const std::uint32_t blue = PixelRgb(bitmap.Image(), 4, 2);

  bitmap.SetPixelFormat(TPixelFormat::pf24bit);
  EXPECT_EQ(bitmap.PixelFormat(), TPixelFormat::pf24bit);
  EXPECT_EQ(bitmap.HandleType(), TBitmapHandleType::bmDIB);
  EXPECT_EQ(PixelRgb(bitmap.Image(), 0, 0), red);
  EXPECT_EQ(PixelRgb(bitmap.Image(), 4, 2), blue);
  // Pixel 4 of a 24-bit row starts at byte 12, and blue is the low byte of the RGB value.
  EXPECT_EQ(bitmap.ScanLine(2)[4 * 3 + 0], blue & 0xFF);  // blue byte first

  // A device-independent bitmap keeps its layout when resized.
  bitmap.SetWidth(2);
  EXPECT_EQ(bitmap.PixelFormat(), TPixelFormat::pf24bit);
  EXPECT_EQ(PixelRgb(bitmap.Image(), 0, 0), red);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, OnEveryScreen,
    ::testing::Values(ScreenKind{"TrueColor32", TDeviceFormat::TrueColor32(), 32},
                      ScreenKind{"Rgb565", TDeviceFormat::Rgb565(), 16},
                      ScreenKind{"Rgb555", TDeviceFormat::Rgb555(), 16},
                      ScreenKind{"Palette8", TDeviceFormat::Palette8(Gray256()), 8}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BitmapFormat, Rgb565ToThe555LayoutLosesTheLowestGreenBit) {
  TTestScreen screen(TDeviceFormat::Rgb565(), 1, 1);
  TScreenInstaller installed(screen);
  TBitmap bitmap;
  bitmap.SetSize(2, 1);
  // Green 6-bit values 0b000001 and 0b111111; red 31, blue 1.
  const std::uint16_t pixels[2] = {0xF800 | (1 << 5) | 1, 0x07E0};
  // The row is handed out as bytes, so the 16-bit values are copied in and out instead of being
  // reached through a cast pointer.
  std::memcpy(bitmap.ScanLine(0), pixels, sizeof pixels);
  bitmap.SetPixelFormat(TPixelFormat::pf15bit);
  std::uint16_t out[2];
  std::memcpy(out, bitmap.ScanLine(0), sizeof out);
  EXPECT_EQ(out[0], 0x7C00 | 1);  // the lone low green bit is gone
  // Six green bits become five by dropping the lowest: 63 >> 1 is 31, and 31 << 5 is 0x03E0.
  EXPECT_EQ(out[1], 0x03E0);
}

TEST(BitmapFormat, PaletteBitmapTo24BitsGoesThroughItsPalette) {
  TTestScreen screen(TDeviceFormat::Palette8(Gray256()), 1, 1);
  TScreenInstaller installed(screen);
  TBitmap bitmap;
  bitmap.SetSize(3, 1);
  bitmap.ScanLine(0)[0] = 0;
  bitmap.ScanLine(0)[1] = 10;
  bitmap.ScanLine(0)[2] = 255;
  // Must stop the test when it fails, since the next line counts the entries of this palette.
  ASSERT_NE(bitmap.Palette(), nullptr);
  EXPECT_EQ(PaletteCount(bitmap.Palette()), 256u);
  bitmap.SetPixelFormat(TPixelFormat::pf24bit);
  const std::uint8_t* row = bitmap.ScanLine(0);
  // Index 10 stands for red 245, green 10, blue 7, which is stored as 7, 10, 245.
  const std::uint8_t expected[9] = {7, 0, 255, 7, 10, 245, 7, 255, 0};  // blue, green, red
  EXPECT_EQ(std::vector<std::uint8_t>(row, row + 9),
            std::vector<std::uint8_t>(expected, expected + 9));
}

TEST(BitmapFormat, ThirtyTwoTo24BitsKeepsEveryChannel) {
  // The large one is converted in memory mapped on its own, whose pages
  // past the new end go back to the system: every row must still be there,
  // and the image must still copy and grow back to 32 bits.
  for (const auto& size : {std::pair{3, 2}, std::pair{1001, 1500}}) {
    const int width = size.first, height = size.second;
    SCOPED_TRACE(width);
    // The value follows the byte's offset in the unpadded 32-bit image. The modulus 251 is prime,
    // so the pattern doesn't line up with rows or pixels, and a row copied from the wrong place
    // shows.
    const auto byte = [&](int x, int y, int c) {
      return static_cast<std::uint8_t>((y * 4 * width + x * 4 + c) % 251);
    };
    TBitmap bitmap;
    bitmap.SetSize(width, height);
    bitmap.SetPixelFormat(TPixelFormat::pf32bit);
    for (int y = 0; y < height; ++y)
      for (int i = 0; i < 4 * width; ++i) bitmap.ScanLine(y)[i] = byte(i / 4, y, i % 4);
    // At width 1001 a row shrinks from 4004 bytes to 3004 (3003 rounded up to a multiple of four),
    // so each row after the first lands at a new offset.
    bitmap.SetPixelFormat(TPixelFormat::pf24bit);
    TBitmap copy;
    copy.Assign(&bitmap);
    copy.Dormant();
    for (const TBitmap* b : {&bitmap, &copy})
      for (int y : {0, height / 2, height - 1})
        for (int x : {0, width - 1})
          for (int c = 0; c < 3; ++c) ASSERT_EQ(b->ScanLine(y)[x * 3 + c], byte(x, y, c));
    bitmap.SetPixelFormat(TPixelFormat::pf32bit);
    // 4 * width - 2 is byte 2 of the last pixel, the last colour byte of the image. The fourth
    // byte isn't checked, as 24 bits had no room for it.
    EXPECT_EQ(bitmap.ScanLine(height - 1)[4 * width - 2], byte(width - 1, height - 1, 2));
  }
}

TEST(BitmapFormat, RowsArePaddedToFourBytes) {
  struct Case {
    TPixelFormat format;
    // The bits of a row are rounded up to whole 32-bit units: 5 pixels of 24 bits are 15 bytes and
    // take 16, while 5 of 16 bits are 10 and take 12.
    std::size_t strides[5];  // widths 1 to 5
  };
  const Case cases[] = {
      {TPixelFormat::pf1bit, {4, 4, 4, 4, 4}},     {TPixelFormat::pf4bit, {4, 4, 4, 4, 4}},
      {TPixelFormat::pf8bit, {4, 4, 4, 4, 8}},     {TPixelFormat::pf16bit, {4, 4, 8, 8, 12}},
      {TPixelFormat::pf24bit, {4, 8, 12, 12, 16}}, {TPixelFormat::pf32bit, {4, 8, 12, 16, 20}}};
  for (const Case& c : cases) {
    for (int width = 1; width <= 5; ++width) {
      TBitmap bitmap;
      bitmap.SetPixelFormat(c.format);
      bitmap.SetSize(width, 2);
      EXPECT_EQ(bitmap.Image().Stride(), c.strides[width - 1])
          << "format " << static_cast<int>(c.format) << " width " << width;
      // The signed difference also fixes the direction: row 1 lies after row 0 in memory.
      EXPECT_EQ(bitmap.ScanLine(1) - bitmap.ScanLine(0),
                static_cast<std::ptrdiff_t>(c.strides[width - 1]));
    }
  }
}

TEST(BitmapFormat, CustomFormatAndBadSizesAreRefused) {
  TBitmap bitmap;
  EXPECT_THROW(bitmap.SetPixelFormat(TPixelFormat::pfCustom), EInvalidGraphic);
  EXPECT_THROW(bitmap.SetWidth(-1), EInvalidGraphic);
  // 2^40 pixels: the size is valid in itself but too big to store, hence a different exception
  // from the negative width.
  EXPECT_THROW(bitmap.SetSize(1 << 20, 1 << 20), EOutOfResources);
  // The refused calls must leave no half-made image behind.
  EXPECT_TRUE(bitmap.Empty());
  EXPECT_THROW(bitmap.ScanLine(0), EInvalidGraphic);
}

TEST(BitmapSharing, AssignSharesPixelsUntilOneSideChanges) {
  TBitmap a;
  a.SetSize(2, 2);
  a.ScanLine(0)[0] = 0x11;
  TBitmap b;
  b.Assign(&a);
  EXPECT_EQ(a.Handle(), b.Handle());
  // Asking for a writable row is what separates the two, so it has to happen before the handles
  // are compared again.
  b.ScanLine(0)[0] = 0x22;
  EXPECT_NE(a.Handle(), b.Handle());
  EXPECT_EQ(a.ScanLine(0)[0], 0x11);
  EXPECT_EQ(b.ScanLine(0)[0], 0x22);

  // Drawing through the canvas unshares too.
  TBitmap c;
  c.Assign(&a);
  c.Canvas().Pen.Mode = TPenMode::pmNot;
  c.Canvas().Brush.Style = TBrushStyle::bsClear;
  c.Canvas().Rectangle(0, 0, 1, 1);
  EXPECT_EQ(a.ScanLine(0)[0], 0x11);
  // The 1x1 rectangle is a single pixel, and inverting 0x11 gives 0xEE.
  EXPECT_EQ(c.ScanLine(0)[0], 0xEE);
}

TEST(BitmapSharing, ConvertingOneSideLeavesTheOtherAsItWas) {
  TBitmap a;
  a.SetPixelFormat(TPixelFormat::pf32bit);
  a.SetSize(5, 3);
  // The factor reaches 15 at most, giving 0x0F1E2D, so no channel carries into the next.
  testing::Fill(a.MutableImage(), [](int x, int y) { return 0x010203u * (x + 5 * y + 1); });
  TBitmap b;
  b.Assign(&a);
  b.SetPixelFormat(TPixelFormat::pf24bit);  // shared: a new image
  a.SetPixelFormat(TPixelFormat::pf24bit);  // alone: converted in its own memory
  EXPECT_EQ(testing::ImageBytes(a.Image()), testing::ImageBytes(b.Image()));
  // Five 24-bit pixels fill bytes 0 to 14, which leaves byte 15 as the only padding in a 16-byte
  // row.
  EXPECT_EQ(a.ScanLine(0)[15], 0);  // row padding is cleared
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(PixelRgb(a.Image(), x, y), 0x010203u * (x + 5 * y + 1));
}

TEST(BitmapSharing, DormantGivesAPrivateImage) {
  TBitmap picture;
  picture.SetSize(1, 1);
  TBitmap copy;
  copy.Assign(&picture);
  copy.Dormant();
  // The pixels must survive this call too, as they are compared after it.
  copy.FreeImage();
  EXPECT_NE(copy.Handle(), picture.Handle());
  EXPECT_EQ(testing::ImageBytes(copy.Image()), testing::ImageBytes(picture.Image()));
}

TEST(BitmapHandles, TakenOutAndPutBack) {
  TTestScreen screen(TDeviceFormat::Palette8(Gray256()), 1, 1);
  TScreenInstaller installed(screen);
  TBitmap bitmap;
  bitmap.SetSize(3, 2);
  // Once both are released the bitmap counts as empty, while the image and palette live on through
  // these two handles.
  HBITMAP handle = bitmap.ReleaseHandle();
  HPALETTE palette = bitmap.ReleasePalette();
  EXPECT_TRUE(bitmap.Empty());
  ASSERT_TRUE(handle);
  EXPECT_EQ(handle->Width(), 3);
  EXPECT_EQ(PaletteCount(palette), 256u);
  bitmap.SetHandle(handle);
  bitmap.SetPalette(palette);
  EXPECT_EQ(bitmap.Width(), 3);
  // Compares the handles, so the very same palette must come back, not an equal copy.
  EXPECT_EQ(bitmap.Palette(), palette);
}

TEST(BitmapAssign, FromOtherKindsFailsWithTheClassNames) {
  class TOther final : public TPersistent {
    // Private here, yet still reached through the virtual call on the base class; the name it
    // returns ends up in the message.
    std::string ClassName() const override { return "TOther"; }
  } other;
  TBitmap bitmap;
  try {
    bitmap.Assign(&other);
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "Cannot assign a TOther to a TBitmap");
  }
}

}  // namespace
}  // namespace kapto
