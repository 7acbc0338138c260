// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/png_image.h"

#include <gtest/gtest.h>
#include <spng.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "output/png_error.h"
#include "output/tests/output_fixtures.h"
#include "platform/graphics/pixel_rows.h"
#include "platform/graphics/screen.h"

namespace kapto {
namespace {

using testing::Bytes;
using testing::MakeBitmap;
using testing::Pattern;

Bytes Compressed(const TBitmap& bitmap) {
  TMemoryStream out;
  CompressPNG(&bitmap, out);
  return out.Data();
}

// What libspng, a decoder that shares no code with the encoder, reads back.
struct TDecoded {
  spng_ihdr ihdr{};
  std::vector<TPaletteEntry> palette;  // empty without a PLTE chunk
  Bytes rgb;                           // red first, top row first
};

TDecoded Decode(const Bytes& data) {
  const std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> ctx(spng_ctx_new(0), spng_ctx_free);
  const auto check = [](int code) {
    if (code != 0) throw std::runtime_error(std::string("libspng: ") + spng_strerror(code));
  };
  check(spng_set_png_buffer(ctx.get(), data.data(), data.size()));
  TDecoded decoded;
  check(spng_get_ihdr(ctx.get(), &decoded.ihdr));
  spng_plte plte{};
  if (spng_get_plte(ctx.get(), &plte) == 0)
    for (std::uint32_t i = 0; i < plte.n_entries; ++i)
      decoded.palette.push_back(
          {plte.entries[i].red, plte.entries[i].green, plte.entries[i].blue, 0});
  std::size_t size = 0;
  check(spng_decoded_image_size(ctx.get(), SPNG_FMT_RGB8, &size));
  decoded.rgb.resize(size);
  check(spng_decode_image(ctx.get(), decoded.rgb.data(), size, SPNG_FMT_RGB8, 0));
  return decoded;
}

// The picture's pixels as it shows them: red, green, blue, top row first.
Bytes ShownRgb(const TBitmapImage& image) {
  Bytes rgb;
  rgb.reserve(3 * static_cast<std::size_t>(image.Width()) *
              static_cast<std::size_t>(image.Height()));
  std::vector<std::uint32_t> row(static_cast<std::size_t>(image.Width()));
  for (int y = 0; y < image.Height(); ++y) {
    DecodeRow(image.Format(), image.Row(y), image.Width(), row.data());
    for (const std::uint32_t p : row)
      rgb.insert(rgb.end(), {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                             static_cast<std::uint8_t>(p)});
  }
  return rgb;
}

// Red on blue with a green top row, so that swapped channels and a picture
// upside down both show.
std::uint32_t Marked(int x, int y, int width) {
  return y == 0 ? 0x00FF00 : testing::RedOnBlue(x, width);
}

// A palette screen's colours: the fixture's three and a few that are not used.
std::vector<TPaletteEntry> ScreenColours() {
  std::vector<TPaletteEntry> map(256);
  map[3] = {255, 0, 0, 0};
  map[7] = {0, 0, 255, 0};
  map[200] = {0, 255, 0, 0};
  map[255] = {1, 2, 3, 0};
  return map;
}

struct TScreenCase {
  const char* name;
  TDeviceFormat format;
  int colorType;  // what the file must hold
  int bitDepth;
};

void PrintTo(const TScreenCase& c, std::ostream* os) {
  *os << c.name;
}

class PngFromScreen : public ::testing::TestWithParam<TScreenCase> {};

// A capture at each screen depth: every pixel comes back as the picture
// shows it, as 8-bit RGB or, from a palette screen, as indices into the
// screen's own colours.
TEST_P(PngFromScreen, DecodesToEveryPixel) {
  const TScreenCase& c = GetParam();
  for (const auto& size : {std::pair{7, 5}, std::pair{1, 1}, std::pair{1, 4}, std::pair{5, 1}}) {
    const int width = size.first, height = size.second;
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    testing::TTestScreen screen(c.format, width, height);
    TBitmap bitmap;
    {
      TScreenInstaller installed(screen);
      bitmap.SetSize(width, height);
    }
    testing::Fill(bitmap.MutableImage(), [&](int x, int y) { return Marked(x, y, width); });

    const TDecoded decoded = Decode(Compressed(bitmap));
    EXPECT_EQ(decoded.ihdr.width, static_cast<std::uint32_t>(width));
    EXPECT_EQ(decoded.ihdr.height, static_cast<std::uint32_t>(height));
    EXPECT_EQ(decoded.ihdr.color_type, c.colorType);
    EXPECT_EQ(decoded.ihdr.bit_depth, c.bitDepth);
    EXPECT_EQ(decoded.ihdr.interlace_method, 0);
    if (c.colorType == SPNG_COLOR_TYPE_INDEXED)
      EXPECT_EQ(decoded.palette, c.format.colormap);
    else
      EXPECT_TRUE(decoded.palette.empty());
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const std::uint32_t shown = testing::PixelRgb(bitmap.Image(), x, y);
        const std::size_t at = 3 * (static_cast<std::size_t>(y) * width + x);
        const std::uint32_t read = std::uint32_t{decoded.rgb[at]} << 16 |
                                   std::uint32_t{decoded.rgb[at + 1]} << 8 | decoded.rgb[at + 2];
        ASSERT_EQ(read, shown) << "at " << x << "," << y;
      }
    EXPECT_EQ(bitmap.PixelFormat(), TPixelFormat::pfDevice);  // saving changes nothing
  }
}

INSTANTIATE_TEST_SUITE_P(
    Depths, PngFromScreen,
    ::testing::Values(
        TScreenCase{"Palette8", TDeviceFormat::Palette8(ScreenColours()), SPNG_COLOR_TYPE_INDEXED,
                    8},
        TScreenCase{"Rgb565", TDeviceFormat::Rgb565(), SPNG_COLOR_TYPE_TRUECOLOR, 8},
        TScreenCase{"Rgb555", TDeviceFormat::Rgb555(), SPNG_COLOR_TYPE_TRUECOLOR, 8},
        TScreenCase{"TrueColor24", TDeviceFormat::TrueColor24(), SPNG_COLOR_TYPE_TRUECOLOR, 8},
        TScreenCase{"TrueColor32", TDeviceFormat::TrueColor32(), SPNG_COLOR_TYPE_TRUECOLOR, 8}),
    [](const auto& info) { return std::string(info.param.name); });

// Device-independent bitmaps of every depth (a GIF export leaves a 24-bit
// one), with a pattern that gives the row filters work, over several
// compressed chunks.
TEST(PngImage, DeviceIndependentBitmapsOfEveryDepth) {
  const struct {
    TPixelFormat format;
    int colorType;
    int bitDepth;
  } cases[] = {
      {TPixelFormat::pf1bit, SPNG_COLOR_TYPE_INDEXED, 1},
      {TPixelFormat::pf4bit, SPNG_COLOR_TYPE_INDEXED, 4},
      {TPixelFormat::pf8bit, SPNG_COLOR_TYPE_INDEXED, 8},
      {TPixelFormat::pf16bit, SPNG_COLOR_TYPE_TRUECOLOR, 8},
      {TPixelFormat::pf24bit, SPNG_COLOR_TYPE_TRUECOLOR, 8},
      {TPixelFormat::pf32bit, SPNG_COLOR_TYPE_TRUECOLOR, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.format));
    TBitmap bitmap;
    MakeBitmap(bitmap, c.format, 301, 257, Pattern);
    const TDecoded decoded = Decode(Compressed(bitmap));
    EXPECT_EQ(decoded.ihdr.color_type, c.colorType);
    EXPECT_EQ(decoded.ihdr.bit_depth, c.bitDepth);
    TBitmap expected;
    expected.Assign(&bitmap);
    expected.SetPixelFormat(TPixelFormat::pf24bit);
    Bytes rgb;
    const TBitmap& rows = expected;
    for (int y = 0; y < rows.Height(); ++y)
      for (int x = 0; x < rows.Width(); ++x) {
        const std::uint8_t* p = rows.ScanLine(y) + 3 * x;
        rgb.insert(rgb.end(), {p[2], p[1], p[0]});
      }
    EXPECT_TRUE(decoded.rgb == rgb);
  }
}

// A bitmap without pixels, or none, writes nothing and raises nothing.
TEST(PngImage, NoPixelsWriteNothing) {
  for (auto [width, height] : {std::pair{0, 0}, std::pair{5, 0}, std::pair{0, 5}}) {
    TBitmap bitmap;
    bitmap.SetPixelFormat(TPixelFormat::pf24bit);
    bitmap.SetSize(width, height);
    EXPECT_TRUE(Compressed(bitmap).empty()) << width << "x" << height;
  }
  TMemoryStream out;
  TPNGImage().SaveToStream(out);
  EXPECT_EQ(out.Size(), 0);
}

// A sink that stops taking bytes anywhere (in the signature, the header, the
// image data, the end) ends the save with the stream's own error; the sink
// keeps what it took.
TEST(PngShortWrites, AnywhereInTheStream) {
  TBitmap bitmap;
  MakeBitmap(bitmap, TPixelFormat::pf24bit, 301, 203, Pattern);
  const Bytes whole = Compressed(bitmap);
  for (std::size_t k : {std::size_t{0}, std::size_t{1}, std::size_t{8}, std::size_t{20},
                        std::size_t{33}, whole.size() / 2, whole.size() - 12, whole.size() - 1}) {
    testing::TFailingStream sink(k);
    try {
      CompressPNG(&bitmap, sink);
      ADD_FAILURE() << "no error at byte " << k;
    } catch (const EStreamError& e) {
      EXPECT_STREQ(e.what(), "Stream write error");
    }
    EXPECT_EQ(sink.data, Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(k)))
        << "at byte " << k;
  }
}

// A picture more than a million pixels wide is a PNG like any other.
TEST(PngImage, APictureMoreThanAMillionPixelsWide) {
  TBitmap wide;
  MakeBitmap(wide, TPixelFormat::pf8bit, 1'000'001, 2, Pattern);
  const TDecoded decoded = Decode(Compressed(wide));
  EXPECT_EQ(decoded.ihdr.width, 1'000'001u);
  EXPECT_EQ(decoded.ihdr.color_type, SPNG_COLOR_TYPE_INDEXED);
  EXPECT_EQ(decoded.rgb, ShownRgb(wide.Image()));
}

TEST(PngImage, AssigningNothingFailsAndOnlyBitmapsAreTaken) {
  TPNGImage png;
  EXPECT_THROW(png.Assign(nullptr), EConvertError);
  TPNGImage other;
  EXPECT_THROW(png.Assign(&other), EConvertError);
}

// ---------------------------------------------------------------------------
// The banded encoder: bands compressed apart, on several threads, joined.

// Contents that take each of the encoder's roads: one colour (LZ77 over
// runs), gradients (the row filters), grain over a gradient (Huffman-coded
// literals, as a photograph) and noise (stored blocks: nothing shortens it).
enum class TContent { Flat, Gradient, Grain, Noise };

const char* Name(TContent c) {
  switch (c) {
    case TContent::Flat:
      return "flat";
    case TContent::Gradient:
      return "gradient";
    case TContent::Grain:
      return "grain";
    case TContent::Noise:
      return "noise";
  }
  return "";
}

std::uint32_t Hash(int x, int y) {
  std::uint32_t h =
      static_cast<std::uint32_t>(x) * 2654435761u ^ static_cast<std::uint32_t>(y) * 40503u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  return h ^ (h >> 15);
}

std::uint32_t Colour(TContent c, int x, int y) {
  switch (c) {
    case TContent::Flat:
      return 0x3A5C8C;
    case TContent::Gradient:
      return static_cast<std::uint32_t>((x * 3) & 0xFF) << 16 |
             static_cast<std::uint32_t>((y * 5) & 0xFF) << 8 |
             static_cast<std::uint32_t>(((x + y) * 2) & 0xFF);
    case TContent::Grain: {
      const std::uint32_t h = Hash(x, y);
      auto channel = [&](int base, int shift) {
        const int v = base + static_cast<int>((h >> shift) & 15) - 8;
        return static_cast<std::uint32_t>(std::clamp(v, 0, 255));
      };
      return channel(60 + x / 4 % 160, 0) << 16 | channel(90 + y / 3 % 140, 8) << 8 |
             channel(120 + (x + y) / 8 % 100, 16);
    }
    case TContent::Noise:
      return Hash(x, y) & 0xFFFFFF;
  }
  return 0;
}

// Every screen depth and device-independent depth.
struct TDepth {
  const char* name;
  std::function<void(TBitmap&, int, int)> make;  // a bitmap of that depth and size
};

std::vector<TDepth> Depths() {
  std::vector<TDepth> depths;
  const std::pair<const char*, TDeviceFormat> screens[] = {
      {"screen Palette8", TDeviceFormat::Palette8(ScreenColours())},
      {"screen Rgb565", TDeviceFormat::Rgb565()},
      {"screen Rgb555", TDeviceFormat::Rgb555()},
      {"screen TrueColor24", TDeviceFormat::TrueColor24()},
      {"screen TrueColor32", TDeviceFormat::TrueColor32()},
  };
  // Named outside the lambdas: clang 14 cannot capture a structured binding.
  for (const auto& screenCase : screens)
    depths.push_back(
        {screenCase.first, [format = screenCase.second](TBitmap& bitmap, int width, int height) {
           testing::TTestScreen screen(format, 1, 1);
           TScreenInstaller installed(screen);
           bitmap.SetSize(width, height);
         }});
  const std::pair<const char*, TPixelFormat> dibs[] = {
      {"DIB 1", TPixelFormat::pf1bit},   {"DIB 4", TPixelFormat::pf4bit},
      {"DIB 8", TPixelFormat::pf8bit},   {"DIB 16", TPixelFormat::pf16bit},
      {"DIB 24", TPixelFormat::pf24bit}, {"DIB 32", TPixelFormat::pf32bit},
  };
  for (const auto& dibCase : dibs)
    depths.push_back(
        {dibCase.first, [format = dibCase.second](TBitmap& bitmap, int width, int height) {
           bitmap.SetPixelFormat(format);
           bitmap.SetSize(width, height);
         }});
  return depths;
}

// At every depth, odd sizes (one pixel; 7x3; a width that is no multiple of
// the band height; a height that the bands split unevenly, down to a last
// band of one row) and every content, alone or in bands on several
// threads: the file decodes to the pixels the picture shows.
TEST(PngBands, EveryDepthSizeAndContentDecodesToItsPixels) {
  const std::pair<int, int> sizes[] = {{1, 1}, {7, 3}, {13, 10}, {5, 9}, {1, 17}, {64, 33}};
  const TPNGOptions optionsList[] = {{1, 0}, {2, 4}, {3, 1}, {2, 8}};
  for (const TDepth& depth : Depths()) {
    for (const auto& [width, height] : sizes) {
      for (const TContent content :
           {TContent::Flat, TContent::Gradient, TContent::Grain, TContent::Noise}) {
        TBitmap bitmap;
        depth.make(bitmap, width, height);
        testing::Fill(bitmap.MutableImage(), [&](int x, int y) { return Colour(content, x, y); });
        const Bytes shown = ShownRgb(bitmap.Image());
        for (const TPNGOptions& options : optionsList) {
          SCOPED_TRACE(std::string(depth.name) + " " + std::to_string(width) + "x" +
                       std::to_string(height) + " " + Name(content) + " threads " +
                       std::to_string(options.threads) + " band rows " +
                       std::to_string(options.bandRows));
          const TDecoded decoded = Decode(EncodePNG(bitmap.Image(), options));
          ASSERT_EQ(decoded.ihdr.width, static_cast<std::uint32_t>(width));
          ASSERT_EQ(decoded.ihdr.height, static_cast<std::uint32_t>(height));
          ASSERT_TRUE(decoded.rgb == shown);
        }
      }
    }
  }
}

// A picture that mixes the roads (flat and gradient regions beside grain),
// large enough for bands of both kinds and literal blocks of several
// hundred kilobytes: one band on one thread and many on several decode to
// the same pixels, and so does the export's default.
TEST(PngBands, ParallelAndSingleBandPathsGiveTheSamePixels) {
  const int width = 640, height = 480;
  TBitmap bitmap;
  MakeBitmap(bitmap, TPixelFormat::pfDevice, width, height, [](int x, int y) {
    if (y < 120) return Colour(TContent::Flat, x, y);
    if (y < 240) return Colour(x < 320 ? TContent::Gradient : TContent::Grain, x, y);
    return Colour(TContent::Grain, x, y);
  });
  const Bytes single = EncodePNG(bitmap.Image(), {1, height});
  const Bytes banded = EncodePNG(bitmap.Image(), {2, 7});
  EXPECT_NE(single, banded);
  const Bytes shown = ShownRgb(bitmap.Image());
  EXPECT_TRUE(Decode(single).rgb == shown);
  EXPECT_TRUE(Decode(banded).rgb == shown);
  EXPECT_TRUE(Decode(Compressed(bitmap)).rgb == shown);
}

// The bands, not the threads, make the file: the same bands on one, two or
// five threads give the same bytes.
TEST(PngBands, TheFileDoesNotDependOnTheThreads) {
  TBitmap bitmap;
  MakeBitmap(bitmap, TPixelFormat::pf32bit, 211, 97, [](int x, int y) {
    return Colour(y < 50 ? TContent::Grain : TContent::Gradient, x, y);
  });
  const Bytes one = EncodePNG(bitmap.Image(), {1, 5});
  EXPECT_EQ(EncodePNG(bitmap.Image(), {2, 5}), one);
  EXPECT_EQ(EncodePNG(bitmap.Image(), {5, 5}), one);
}

// Threads of the program's own (the clipboard's) may encode at once, the
// same picture or others.
TEST(PngBands, ManyThreadsEncodeAtOnce) {
  TBitmap bitmap;
  MakeBitmap(bitmap, TPixelFormat::pfDevice, 500, 400,
             [](int x, int y) { return Colour(TContent::Grain, x, y); });
  const Bytes expected = EncodePNG(bitmap.Image());
  std::vector<Bytes> results(4);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < results.size(); ++i)
    threads.emplace_back([&, i] { results[i] = EncodePNG(bitmap.Image(), {2, 30}); });
  for (std::thread& t : threads) t.join();
  const Bytes banded = EncodePNG(bitmap.Image(), {1, 30});
  for (const Bytes& r : results) EXPECT_EQ(r, banded);
  EXPECT_TRUE(Decode(expected).rgb == Decode(banded).rgb);
}

// Debian's pngcheck, a third reader, finds nothing to say about the files.
class PngCheck : public testing::TempDirTest {};

TEST_F(PngCheck, FilesAreClean) {
  if (std::system("command -v pngcheck >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "pngcheck is not installed";
  std::string paths;
  int n = 0;
  for (const TDepth& depth : Depths()) {
    for (const auto& [width, height] : {std::pair{1, 1}, std::pair{13, 10}, std::pair{300, 200}}) {
      for (const TContent content : {TContent::Flat, TContent::Grain, TContent::Noise}) {
        for (const TPNGOptions& options : {TPNGOptions{1, 0}, TPNGOptions{2, 3}}) {
          TBitmap bitmap;
          depth.make(bitmap, width, height);
          testing::Fill(bitmap.MutableImage(), [&](int x, int y) { return Colour(content, x, y); });
          const std::string path = Path("picture" + std::to_string(n++) + ".png");
          testing::WriteFile(path, EncodePNG(bitmap.Image(), options));
          paths += " " + path;
        }
      }
    }
  }
  // One run for all: pngcheck names each file it finds fault with.
  EXPECT_EQ(std::system(("pngcheck -q" + paths).c_str()), 0);
}

// A sink that stops taking bytes at any byte of a file of several bands,
// compressed on two threads: the save ends with the stream's own error and
// the sink keeps what it took.
TEST(PngShortWrites, AtEveryByteOfABandedFile) {
  TBitmap bitmap;
  MakeBitmap(bitmap, TPixelFormat::pfDevice, 37, 23, [](int x, int y) {
    return Colour(y < 8 ? TContent::Gradient : TContent::Grain, x, y);
  });
  const TPNGOptions options{2, 3};
  const Bytes whole = EncodePNG(bitmap.Image(), options);
  for (std::size_t k = 0; k < whole.size(); ++k) {
    testing::TFailingStream sink(k);
    try {
      CompressPNG(bitmap.Image(), sink, options);
      ADD_FAILURE() << "no error at byte " << k;
    } catch (const EStreamError& e) {
      EXPECT_STREQ(e.what(), "Stream write error");
    }
    ASSERT_EQ(sink.data, Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(k)))
        << "at byte " << k;
  }
}

// The same into a file over an old one, cut short at every byte as a full
// disk would: the export's error, and the old file stays as it was.
class PngFileShortWrites : public testing::TempDirTest {};

TEST_F(PngFileShortWrites, AtEveryByteKeepTheOldFile) {
  TBitmap bitmap;
  MakeBitmap(bitmap, TPixelFormat::pfDevice, 29, 17,
             [](int x, int y) { return Colour(TContent::Grain, x, y); });
  const TPNGOptions options{2, 4};
  const Bytes whole = EncodePNG(bitmap.Image(), options);
  const std::string path = Path("picture.png");
  const Bytes old(2000, 'o');
  testing::WriteFile(path, old);
  for (std::size_t k = 0; k < whole.size(); ++k) {
    bool failed = false;
    {
      testing::TFileSizeLimit limit(k);
      try {
        TFileStream file(path, TFileMode::fmCreate);
        CompressPNG(bitmap.Image(), file, options);
        file.Close();
      } catch (const EStreamError& e) {
        // What the system said follows, with the path.
        failed = std::string(e.what()) == "Stream write error\n" + path + ": File too large";
      }
    }
    ASSERT_TRUE(failed) << "at byte " << k;
    ASSERT_EQ(testing::ReadFile(path), old) << "at byte " << k;
    ASSERT_EQ(std::distance(std::filesystem::directory_iterator(dir_),
                            std::filesystem::directory_iterator()),
              1)
        << "at byte " << k;
  }
  {
    TFileStream file(path, TFileMode::fmCreate);
    CompressPNG(bitmap.Image(), file, options);
    file.Close();
  }
  EXPECT_EQ(testing::ReadFile(path), whole);
}

}  // namespace
}  // namespace kapto
