// SPDX-License-Identifier: GPL-3.0-or-later
// The portal screenshot reader against files libpng writes: every row filter
// at both pixel sizes, the kinds it leaves to another reader, and damaged
// files, which must raise and never read past what they hold.
#include "platform/wayland/true_color_png.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/graphics/errors.h"

namespace kapto {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct TFixture {
  int width = 7;
  int height = 5;
  int colorType = PNG_COLOR_TYPE_RGB;
  int bitDepth = 8;
  int filter = PNG_ALL_FILTERS;  // the rows' filter, as libpng takes it
  bool interlaced = false;
};

// Red on blue with scattered noise on top: every filter's predictions meet
// their ties and wrap-arounds, and a swapped channel shows. Alpha varies too.
std::uint8_t Channel(int x, int y, int c) {
  static constexpr int kBase[4] = {200, 10, 120, 255};
  const std::uint32_t noise = (static_cast<std::uint32_t>(x) * 2654435761u) ^
                              (static_cast<std::uint32_t>(y) * 40503u) ^
                              (static_cast<std::uint32_t>(c) * 97u);
  return static_cast<std::uint8_t>(kBase[c] + static_cast<int>((noise >> 13) & 0x3F));
}

void WriteToBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

// A PNG of the fixture written by libpng, its data split into small chunks.
Bytes WritePng(const TFixture& f) {
  Bytes out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    ADD_FAILURE() << "libpng could not write the fixture";
    return {};
  }
  png_set_write_fn(png, &out, WriteToBytes, nullptr);
  png_set_compression_buffer_size(png, 64);
  png_set_IHDR(png, info, static_cast<png_uint_32>(f.width), static_cast<png_uint_32>(f.height),
               f.bitDepth, f.colorType, f.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, f.filter);
  png_color palette[2] = {{255, 0, 0}, {0, 0, 255}};
  if (f.colorType == PNG_COLOR_TYPE_PALETTE) png_set_PLTE(png, info, palette, 2);
  png_write_info(png, info);
  const int channels = png_get_channels(png, info);
  const int bytesPerSample = f.bitDepth / 8 == 0 ? 1 : f.bitDepth / 8;
  Bytes row(static_cast<std::size_t>(f.width * channels * bytesPerSample));
  const int passes = f.interlaced ? png_set_interlace_handling(png) : 1;
  for (int pass = 0; pass < passes; ++pass)
    for (int y = 0; y < f.height; ++y) {
      for (std::size_t i = 0; i < row.size(); ++i)
        row[i] = f.colorType == PNG_COLOR_TYPE_PALETTE
                     ? 0
                     : Channel(static_cast<int>(i) / (channels * bytesPerSample), y,
                               static_cast<int>(i) % channels);
      png_write_row(png, row.data());
    }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return out;
}

void ExpectPixels(const TBitmapImage& picture, const TFixture& f) {
  ASSERT_EQ(picture.Width(), f.width);
  ASSERT_EQ(picture.Height(), f.height);
  ASSERT_EQ(picture.Format(), TDeviceFormat::TrueColor32());
  const bool alpha = f.colorType == PNG_COLOR_TYPE_RGB_ALPHA;
  for (int y = 0; y < f.height; ++y)
    for (int x = 0; x < f.width; ++x) {
      const std::uint8_t* pixel = picture.Row(y) + x * 4;
      const std::uint8_t expected[4] = {Channel(x, y, 2), Channel(x, y, 1), Channel(x, y, 0),
                                        alpha ? Channel(x, y, 3) : std::uint8_t{0xFF}};
      ASSERT_EQ(0, std::memcmp(pixel, expected, 4)) << "at " << x << "," << y;
    }
}

// A chunk of `type` holding `data`, with its length and CRC.
Bytes Chunk(const char* type, const Bytes& data) {
  Bytes chunk(4);
  const auto length = static_cast<std::uint32_t>(data.size());
  for (int i = 0; i < 4; ++i) chunk[static_cast<std::size_t>(i)] = length >> (24 - 8 * i) & 0xFF;
  for (int i = 0; i < 4; ++i) chunk.push_back(static_cast<std::uint8_t>(type[i]));
  chunk.insert(chunk.end(), data.begin(), data.end());
  uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
  // zlib answers its initial value for a null buffer, so no empty update.
  if (!data.empty()) crc = crc32(crc, data.data(), static_cast<uInt>(data.size()));
  for (int i = 0; i < 4; ++i) chunk.push_back(static_cast<std::uint8_t>(crc >> (24 - 8 * i)));
  return chunk;
}

// A 2x2 RGB PNG made by hand around `lines` (filter byte and pixels per
// row, compressed with zlib) and the header's size.
Bytes HandMade(const Bytes& lines, std::uint32_t width = 2, std::uint32_t height = 2) {
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header = {static_cast<std::uint8_t>(width >> 24),
                  static_cast<std::uint8_t>(width >> 16),
                  static_cast<std::uint8_t>(width >> 8),
                  static_cast<std::uint8_t>(width),
                  static_cast<std::uint8_t>(height >> 24),
                  static_cast<std::uint8_t>(height >> 16),
                  static_cast<std::uint8_t>(height >> 8),
                  static_cast<std::uint8_t>(height),
                  8,
                  2,
                  0,
                  0,
                  0};
  uLongf size = compressBound(static_cast<uLong>(lines.size()));
  Bytes compressed(size);
  compress(compressed.data(), &size, lines.data(), static_cast<uLong>(lines.size()));
  compressed.resize(size);
  for (const Bytes& chunk : {Chunk("IHDR", header), Chunk("IDAT", compressed), Chunk("IEND", {})})
    png.insert(png.end(), chunk.begin(), chunk.end());
  return png;
}

TEST(TrueColorPng, DecodesEveryFilterAtBothPixelSizes) {
  struct TCase {
    const char* name;
    int filter;
  };
  const TCase filters[] = {{"none", PNG_FILTER_NONE},   {"sub", PNG_FILTER_SUB},
                           {"up", PNG_FILTER_UP},       {"average", PNG_FILTER_AVG},
                           {"paeth", PNG_FILTER_PAETH}, {"adaptive", PNG_ALL_FILTERS}};
  for (const int colorType : {PNG_COLOR_TYPE_RGB, PNG_COLOR_TYPE_RGB_ALPHA})
    for (const TCase& c : filters)
      for (const auto& [width, height] :
           {std::pair{7, 5}, std::pair{1, 1}, std::pair{1, 6}, std::pair{300, 3}}) {
        SCOPED_TRACE(std::string(c.name) + (colorType == PNG_COLOR_TYPE_RGB ? " RGB " : " RGBA ") +
                     std::to_string(width) + "x" + std::to_string(height));
        const TFixture fixture{width, height, colorType, 8, c.filter, false};
        const std::optional<TBitmapImage> picture = DecodeTrueColorPng(WritePng(fixture));
        ASSERT_TRUE(picture.has_value());
        ExpectPixels(*picture, fixture);
      }
}

TEST(TrueColorPng, LeavesOtherKindsToAnotherReader) {
  struct TCase {
    const char* name;
    TFixture fixture;
  };
  const TCase cases[] = {
      {"16 bits", {7, 5, PNG_COLOR_TYPE_RGB, 16}},
      {"palette", {7, 5, PNG_COLOR_TYPE_PALETTE, 8}},
      {"grey", {7, 5, PNG_COLOR_TYPE_GRAY, 8}},
      {"interlaced", {7, 5, PNG_COLOR_TYPE_RGB, 8, PNG_ALL_FILTERS, true}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(DecodeTrueColorPng(WritePng(c.fixture)).has_value());
  }
  // A critical chunk it does not know; a suggested palette, which it skips.
  const Bytes good = {0, 1, 2, 3, 4, 5, 6, 1, 7, 8, 9, 1, 1, 1};
  for (const auto& [type, decoded] : {std::pair{"ZZZZ", false}, std::pair{"PLTE", true}}) {
    SCOPED_TRACE(type);
    Bytes file = HandMade(good);
    const Bytes extra = Chunk(type, {1, 2, 3});
    file.insert(file.begin() + 33, extra.begin(), extra.end());  // after the header chunk
    EXPECT_EQ(DecodeTrueColorPng(file).has_value(), decoded);
  }
  const Bytes jpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F', 0};
  EXPECT_FALSE(DecodeTrueColorPng(jpeg).has_value());
  EXPECT_FALSE(DecodeTrueColorPng(Bytes{}).has_value());
}

// Paeth's predictor when two distances tie: the pixel before wins over the
// others, the one above over the one before-above. Two rows of 2x2 grey
// pixels: before-above and above in the first, before in the second; the
// last pixel is the prediction itself (a zero difference).
TEST(TrueColorPng, PaethTiesGoToTheNearerNeighbour) {
  struct TCase {
    const char* name;
    std::uint8_t beforeAbove, above, before, expected;
  };
  const TCase cases[] = {
      {"above ties before-above", 100, 80, 110, 80},
      {"before ties before-above", 100, 110, 80, 80},
      {"no tie", 100, 100, 30, 30},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::uint8_t first = static_cast<std::uint8_t>(c.before - c.beforeAbove);
    const Bytes lines = {0, c.beforeAbove, c.beforeAbove, c.beforeAbove, c.above, c.above, c.above,
                         4, first,         first,         first,         0,       0,       0};
    const std::optional<TBitmapImage> picture = DecodeTrueColorPng(HandMade(lines));
    ASSERT_TRUE(picture.has_value());
    const std::uint8_t* last = picture->Row(1) + 4;
    EXPECT_EQ(last[0], c.expected);
    EXPECT_EQ(last[2], c.expected);
  }
}

TEST(TrueColorPng, RaisesOnDamageWithoutReadingPastTheFile) {
  const Bytes good = {0, 1, 2, 3, 4, 5, 6, 1, 7, 8, 9, 1, 1, 1};
  ASSERT_TRUE(DecodeTrueColorPng(HandMade(good)).has_value());

  Bytes flipped = HandMade(good);
  flipped[45] ^= 0x10;  // inside the data chunk, whose CRC no longer matches
  struct TCase {
    const char* name;
    Bytes file;
  };
  const TCase cases[] = {
      {"a byte changed", flipped},
      {"an unknown filter", HandMade({0, 1, 2, 3, 4, 5, 6, 5, 7, 8, 9, 1, 1, 1})},
      {"too few rows", HandMade({0, 1, 2, 3, 4, 5, 6})},
      {"too many rows", HandMade({0, 1, 2, 3, 4, 5, 6, 0, 7, 8, 9, 1, 1, 1, 0})},
      {"no pixels", HandMade({}, 0, 2)},
      {"too large to hold", HandMade(good, 65536, 65536)},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW(DecodeTrueColorPng(c.file), EPlatformError);
  }

  // Cut anywhere after the signature: an error, never a read beyond the
  // bytes given (the copy is exactly as long as the cut).
  const Bytes whole = WritePng({7, 5, PNG_COLOR_TYPE_RGB_ALPHA, 8});
  for (std::size_t cut = 8; cut < whole.size(); ++cut) {
    SCOPED_TRACE("cut at " + std::to_string(cut));
    const Bytes part(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
    EXPECT_THROW(DecodeTrueColorPng(part), EPlatformError);
  }
}

}  // namespace
}  // namespace kapto
