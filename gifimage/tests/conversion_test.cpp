// SPDX-License-Identifier: GPL-3.0-or-later
// The export road: a picture assigned to a new document and saved.
#include <gtest/gtest.h>

#include <random>

#include "gif_test_support.h"
#include "gifimage/gif_exception.h"
#include "platform/graphics/picture.h"

namespace kapto::test {
namespace {

// Runs pictures and bitmaps through the document's Assign and checks the sub-image that results,
// and in places the saved bytes. By default a true-colour source is mapped to the web palette;
// indexed sources keep their colours, and rmNone collects them as they are met. Assigning also
// leaves the caller's picture at 24 bits, so a second Assign starts from that format. This helper
// passes ownership of the bitmap to the picture.
std::unique_ptr<TPicture> PictureOf(std::unique_ptr<TBitmap> bitmap) {
  auto picture = std::make_unique<TPicture>();
  picture->SetGraphic(std::move(bitmap));
  return picture;
}

TEST(Conversion, PictureBecomesOneImageInTheWebPalette) {
  std::mt19937 random(5);
  const int width = 7, height = 3;  // rows padded in the bitmap, not in the image
  std::vector<TColor> colors(width * height);
  for (TColor& c : colors) c = random() & 0xFFFFFF;
  auto picture = PictureOf(MakeScreenBitmap(width, height, [&](int x, int y) {
    return colors[static_cast<std::size_t>(y * width + x)];
  }));

  TGIFImage document;
  document.Assign(picture.get());

  ASSERT_EQ(document.Images().Count(), 1);
  EXPECT_EQ(document.Width(), width);
  EXPECT_EQ(document.Height(), height);
  const TGIFSubImage& image = *document.Images().SubImages(0);
  EXPECT_EQ(image.Left(), 0);
  EXPECT_EQ(image.Width(), width);
  EXPECT_EQ(image.Height(), height);
  ASSERT_EQ(image.PixelDataSize(), static_cast<std::size_t>(width * height));
  for (std::size_t i = 0; i < colors.size(); ++i) {
    EXPECT_EQ(image.PixelData()[i], WebIndex(colors[i])) << i;
  }
  const TGIFColorMap& map = image.ColorMap();
  // The web palette has only 216 colours; the map is filled up to 256 entries, with black at both
  // ends of the tail.
  ASSERT_EQ(map.Count(), 256);
  // 7 is 0 * 36 + 1 * 6 + 1, so green and blue are at level 1, value 51.
  EXPECT_EQ(map.Color(7), RGB(0, 51, 51));
  EXPECT_EQ(map.Color(215), clWhite);
  EXPECT_EQ(map.Color(216), clBlack);
  EXPECT_EQ(map.Color(255), clBlack);
  EXPECT_FALSE(map.Sorted());
  ASSERT_NE(image.Bitmap(), nullptr);
  EXPECT_EQ(image.Bitmap()->PixelFormat(), TPixelFormat::pf8bit);

  EXPECT_EQ(picture->Bitmap().PixelFormat(), TPixelFormat::pf24bit)
      << "the picture keeps the 24-bit format";
}

TEST(Conversion, SavedExportHasTheFixedShape) {
  auto picture = PictureOf(MakeScreenBitmap(300, 2, [](int x, int y) {
    return RGB(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y * 100), 7);
  }));
  TGIFImage document;
  document.Assign(picture.get());
  const Bytes file = SaveToBytes(document);

  // Signature of 6 bytes, screen descriptor of 7, image descriptor of 10. Width 300 is 0x012C,
  // stored low byte first as 44, 1. Flags 0x77 have the top bit clear, so there is no global
  // table; 0x87 has it set with size bits 7, a local table of 2 << 7 = 256 colours.
  const Bytes head = {'G', 'I',  'F', '8', '7', 'a', 44, 1, 2, 0, 0x77, 0,
                      0,   0x2C, 0,   0,   0,   0,   44, 1, 2, 0, 0x87};
  EXPECT_EQ(Bytes(file.begin(), file.begin() + 23), head);
  // The local table's 256 * 3 = 768 bytes follow the 23 of the head, so the code size is the next
  // byte.
  EXPECT_EQ(file[23 + 768], 8) << "minimum code size after exactly 256 entries";
  EXPECT_EQ(file.back(), 0x3B);
  EXPECT_EQ(file[file.size() - 2], 0);

  // Once the picture is 24 bits it still takes the same road: same bytes.
  TGIFImage again;
  again.Assign(picture.get());
  EXPECT_EQ(SaveToBytes(again), file);
}

TEST(Conversion, NoGraphicOrEmptyBitmapGivesOneEmptyImage) {
  TPicture none;
  auto emptyBitmap = PictureOf(std::make_unique<TBitmap>());
  for (TPicture* picture : {&none, emptyBitmap.get()}) {
    TGIFImage document;
    document.Assign(picture);
    ASSERT_EQ(document.Images().Count(), 1);
    const TGIFSubImage& image = *document.Images().SubImages(0);
    EXPECT_TRUE(image.GetEmpty());
    EXPECT_EQ(image.PixelDataSize(), 0u);
    EXPECT_EQ(image.ColorMap().Count(), 0);
    EXPECT_EQ(document.Width(), 0);
    // 6 bytes of signature, 7 of screen descriptor and 1 of trailer: the empty image adds nothing.
    EXPECT_EQ(SaveToBytes(document).size(), 14u);
  }
}

TEST(Conversion, IndexedBitmapsKeepTheirOwnColours) {
  // A 4-bit bitmap takes the image's pixels and colour table as they are.
  auto bitmap =
      MakeScreenBitmap(5, 2, [](int x, int y) { return (x + y) % 2 ? clWhite : clBlack; });
  bitmap->SetPixelFormat(TPixelFormat::pf4bit);
  TGIFImage document;
  document.Assign(bitmap.get());
  const TGIFSubImage& image = *document.Images().SubImages(0);
  ASSERT_EQ(image.PixelDataSize(), 10u);
  const TGIFColorMap& map = image.ColorMap();
  for (int i = 0; i < 10; ++i) {
    // i % 5 is the column and i / 5 the row. Colours are compared through the map, so the test
    // does not depend on the order of its entries.
    const TColor expected = (i % 5 + i / 5) % 2 ? clWhite : clBlack;
    EXPECT_EQ(map.Color(image.PixelData()[i]), expected) << i;
  }
}

TEST(Conversion, PixelsAndBitmapChangeIndependently) {
  // 8 pixels wide: the reduced bitmap's rows are unpadded, so the image's
  // pixels start out as those very rows. A write on either side must not
  // show on the other, nor on an 8-bit source the image was assigned from.
  auto picture = PictureOf(MakeScreenBitmap(8, 2, [](int, int) { return clWhite; }));
  TGIFImage document;
  document.Assign(picture.get());
  TGIFSubImage& image = *document.Images().SubImages(0);
  const TGIFSubImage& readOnly = image;
  // Pixel 9 is column 1 of row 1, and white is 5 * 36 + 5 * 6 + 5 = 215.
  ASSERT_EQ(readOnly.PixelData()[9], 215);

  // The two writes hit different pixels, 9 and then 0, so neither can hide a leak of the other.
  image.Bitmap()->ScanLine(1)[1] = 0;
  EXPECT_EQ(readOnly.PixelData()[9], 215) << "a write to the bitmap";
  image.PixelData()[0] = 7;
  EXPECT_EQ(image.Bitmap()->ScanLine(0)[0], 215) << "a write to the pixels";
  EXPECT_EQ(readOnly.PixelData()[0], 7);
  EXPECT_EQ(readOnly.PixelData()[9], 215);

  auto indexed = MakeScreenBitmap(8, 1, [](int, int) { return clBlack; });
  indexed->SetPixelFormat(TPixelFormat::pf8bit);
  const std::uint8_t before = indexed->ScanLine(0)[3];
  TGIFImage other;
  other.Assign(indexed.get());
  // Adding 1 changes the byte even where 255 wraps to 0, so a shared row would show.
  other.Images().SubImages(0)->PixelData()[3] = static_cast<std::uint8_t>(before + 1);
  EXPECT_EQ(indexed->ScanLine(0)[3], before) << "the source bitmap";
}

TEST(Conversion, TrueColourImportCollectsDistinctColours) {
  // rmNone leaves 24 bits, so colours are collected in the order met.
  auto bitmap = MakeScreenBitmap(4, 2, [](int x, int y) {
    return RGB(static_cast<std::uint8_t>(x * 10), 0, static_cast<std::uint8_t>(y));
  });
  TGIFImage document;
  document.SetColorReduction(rmNone);
  document.Assign(bitmap.get());
  const TGIFSubImage& image = *document.Images().SubImages(0);
  EXPECT_EQ(image.ColorMap().Count(), 8);
  EXPECT_EQ(Bytes(image.PixelData(), image.PixelData() + 8), (Bytes{0, 1, 2, 3, 4, 5, 6, 7}));
  // Index 5 is column 1 of row 1: red 1 * 10, blue 1.
  EXPECT_EQ(image.ColorMap().Color(5), RGB(10, 0, 1));

  auto many = MakeScreenBitmap(300, 1, [](int x, int) {
    // The ninth bit of x goes into green, so column 256 is (0, 1, 0) and does not repeat column 0.
    // All 300 colours are distinct, more than the map's 256 entries.
    return RGB(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(x >> 8), 0);
  });
  TGIFImage overflowing;
  overflowing.SetColorReduction(rmNone);
  EXPECT_THROW(overflowing.Assign(many.get()), GIFException);
  EXPECT_TRUE(overflowing.Empty()) << "the half-filled image is destroyed";
}

TEST(Conversion, UnknownSourceCannotBeAssigned) {
  TGIFImage document;
  TGIFHeader header(&document);
  EXPECT_THROW(document.Assign(&header), EConvertError);
}

}  // namespace
}  // namespace kapto::test
