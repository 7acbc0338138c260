// SPDX-License-Identifier: GPL-3.0-or-later
// What the encoder writes, read back by an independent decoder: long, varied
// images so that table resets and code widening happen many times.
#include <gtest/gtest.h>

#include <random>

#include "gif_test_support.h"
#include "giflib_decoder.h"
#include "platform/graphics/picture.h"

namespace kapto::test {
namespace {

// Builds documents from seeded random pixels, saves them to memory, decodes the bytes with giflib
// and compares size, colours and pixels with the input. The first test goes through MakeDocument
// with maps of 2 to 256 entries, both row orders, and noise or runs. The second starts from a
// bitmap in a TPicture, so the expected indices come from WebIndex instead of the input. Fixed
// seeds make a failure repeat, but the first test shares one generator between its cases, so
// editing a case changes the data of those after it.
struct Case {
  int colors;
  int width, height;
  bool interlaced;
  bool runs;  // runs of one colour instead of noise
};

Bytes MakePixels(const Case& c, std::mt19937& random) {
  Bytes pixels(static_cast<std::size_t>(c.width) * static_cast<std::size_t>(c.height));
  std::size_t i = 0;
  while (i < pixels.size()) {
    // The remainder keeps each index below the colour count, as the encoder refuses a pixel that
    // has no colour.
    const auto value = static_cast<std::uint8_t>(random() % static_cast<unsigned>(c.colors));
    // Runs last 1 to 40 pixels and the inner loop cuts the last one at the end of the image; noise
    // draws no length, so it uses one random number a pixel.
    const std::size_t length = c.runs ? 1 + random() % 40 : 1;
    for (std::size_t k = 0; k < length && i < pixels.size(); ++k) pixels[i++] = value;
  }
  return pixels;
}

TEST(GiflibDecodesEveryPixel, OfRandomImagesOfEveryMapSize) {
  const Case cases[] = {
      {2, 997, 211, false, false},   {2, 1, 4099, false, false},    {3, 613, 167, false, true},
      {4, 1201, 89, true, false},    {16, 333, 301, false, false},  {100, 509, 257, true, true},
      {128, 777, 311, false, false}, {216, 1021, 199, false, true}, {256, 1279, 253, false, false},
      {256, 641, 479, true, false},  {256, 3, 5, true, false},      {5, 7919, 3, false, false},
  };
  std::mt19937 random(2024);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.colors << " colours " << c.width << "x" << c.height
                 << (c.interlaced ? " interlaced" : "") << (c.runs ? " runs" : ""));
    std::vector<TColor> colors;
    // The mask clears the top byte, so the colour can later equal an RGB() value rebuilt from
    // three decoded bytes.
    for (int i = 0; i < c.colors; ++i) colors.push_back(static_cast<TColor>(random() & 0xFFFFFF));
    const Bytes pixels = MakePixels(c, random);
    auto document = MakeDocument(c.width, c.height, colors, pixels, c.interlaced);

    const DecodedGIF decoded = DecodeWithGiflib(SaveToBytes(*document));
    ASSERT_EQ(decoded.images.size(), 1u);
    const DecodedImage& image = decoded.images[0];
    EXPECT_EQ(image.width, c.width);
    EXPECT_EQ(image.height, c.height);
    EXPECT_EQ(image.interlaced, c.interlaced);
    // The stored table is padded to a power of two, hence "at least": 3 colours come back as 4
    // entries, 12 bytes instead of 9.
    ASSERT_GE(image.colors.size(), 3 * colors.size());
    for (std::size_t i = 0; i < colors.size(); ++i) {
      ASSERT_EQ(RGB(image.colors[3 * i], image.colors[3 * i + 1], image.colors[3 * i + 2]),
                colors[i]);
    }
    // Both sides hold rows from the top, even for interlaced cases, because giflib puts the rows
    // back in order while reading.
    ASSERT_EQ(image.pixels.size(), pixels.size());
    EXPECT_TRUE(image.pixels == pixels) << "pixels differ";
  }
}

TEST(GiflibDecodesEveryPixel, OfAnExportedPicture) {
  std::mt19937 random(9);
  const int width = 1283, height = 97;
  std::vector<TColor> colors(static_cast<std::size_t>(width) * height);
  for (std::size_t i = 0; i < colors.size(); ++i) {
    // Stretches of 1500 noisy pixels alternate with 1500 of one grey, so the encoder meets both
    // short and long strings in one image.
    colors[i] = i % 3000 < 1500 ? static_cast<TColor>(random() & 0xFFFFFF) : RGB(200, 200, 200);
  }
  TPicture picture;
  picture.SetGraphic(MakeScreenBitmap(width, height, [&](int x, int y) {
    return colors[static_cast<std::size_t>(y) * width + x];
  }));
  TGIFImage document;
  document.Assign(&picture);

  const DecodedGIF decoded = DecodeWithGiflib(SaveToBytes(document));
  EXPECT_EQ(decoded.screenWidth, width);
  ASSERT_EQ(decoded.images.size(), 1u);
  const DecodedImage& image = decoded.images[0];
  ASSERT_EQ(image.colors.size(), 768u);
  for (std::size_t i = 0; i < colors.size(); ++i) {
    // For the grey (200, 200, 200) each level is 203 / 51 = 3, so the index is 36 * 3 + 6 * 3 + 3
    // = 129.
    const int index = WebIndex(colors[i]);
    ASSERT_EQ(image.pixels[i], index) << i;
    // Dividing by 36 recovers the red level from the index: 129 gives 3, and the stored red must
    // be 51 * 3 = 153.
    ASSERT_EQ(image.colors[3 * index], 51 * (index / 36)) << i;
  }
}

}  // namespace
}  // namespace kapto::test
