#include "output/png_image.h"

#include <gtest/gtest.h>
#include <spng.h>

#include <memory>
#include <string>

#include "output/png_error.h"
#include "output/tests/output_fixtures.h"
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

// libpng's own errors come back as EPNG with its text, and the encoder is
// whole again afterwards.
TEST(PngImage, ALibpngFailureRaisesItsText) {
  TBitmap wide;
  MakeBitmap(wide, TPixelFormat::pf8bit, 1'000'001, 1, Pattern);
  TMemoryStream out;
  try {
    CompressPNG(&wide, out);
    FAIL() << "no error";
  } catch (const EPNG& e) {
    EXPECT_EQ(std::string(e.what()).rfind("PNG error: ", 0), 0u) << e.what();
    EXPECT_GT(std::string(e.what()).size(), std::string("PNG error: ").size());
  }
  TBitmap small;
  MakeBitmap(small, TPixelFormat::pf24bit, 3, 3, Pattern);
  EXPECT_EQ(Decode(Compressed(small)).ihdr.width, 3u);
}

TEST(PngImage, AssigningNothingFailsAndOnlyBitmapsAreTaken) {
  TPNGImage png;
  EXPECT_THROW(png.Assign(nullptr), EConvertError);
  TPNGImage other;
  EXPECT_THROW(png.Assign(&other), EConvertError);
}

}  // namespace
}  // namespace kapto
