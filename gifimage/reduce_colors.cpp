#include "gifimage/reduce_colors.h"

#include <array>
#include <cstdint>
#include <vector>

#include "gifimage/dib_reader.h"
#include "gifimage/dib_writer.h"
#include "gifimage/dither_engine.h"
#include "gifimage/fast_color_lookup.h"
#include "gifimage/floyd_steinberg_ditherer.h"
#include "gifimage/gif_exception.h"
#include "gifimage/gif_messages.h"
#include "gifimage/gray_scale_lookup.h"
#include "gifimage/netscape_color_lookup.h"
#include "gifimage/web_palette.h"

namespace kapto {

namespace {

HPALETTE GreyPalette(std::vector<std::uint8_t> levels) {
  TLogPalette log;
  for (std::uint8_t v : levels) log.entries.push_back(TPaletteEntry{v, v, v, 4});  // no-collapse
  return CreatePalette(log);
}

HPALETTE ChoosePalette(TColorReduction method, const HPALETTE& customPalette) {
  switch (method) {
    case rmWindows20:
      return DefaultPalette();
    case rmWindows256:
      return CreateHalftonePalette();
    case rmWindowsGray:
      return GreyPalette({0, 128, 192, 255});
    case rmMonochrome:
      return GreyPalette({0, 255});
    case rmGrayScale: {
      std::vector<std::uint8_t> levels(256);
      for (int n = 0; n < 256; ++n)
        levels[static_cast<std::size_t>(n)] = static_cast<std::uint8_t>(n);
      return GreyPalette(std::move(levels));
    }
    case rmNetscape:
      return WebPalette();
    case rmPalette:
      return customPalette ? CreatePalette(*customPalette) : nullptr;
    default:
      throw GIFException(gif_messages::kUnsupportedReduction);
  }
}

std::unique_ptr<TColorLookup> ChooseLookup(TColorReduction method, const HPALETTE& palette) {
  switch (method) {
    case rmNetscape:
      return std::make_unique<TNetscapeColorLookup>(palette);
    case rmGrayScale:
      return std::make_unique<TGrayScaleLookup>(palette);
    case rmMonochrome:
      return std::make_unique<TMonochromeLookup>(palette);
    default:
      return std::make_unique<TFastColorLookup>(palette);
  }
}

std::unique_ptr<TDitherEngine> ChooseEngine(TDitherMode mode, int width, TColorLookup& lookup) {
  switch (mode) {
    case dmNearest:
      return std::make_unique<TDitherEngine>(width, lookup);
    case dmFloydSteinberg:
      return std::make_unique<TFloydSteinbergDitherer>(width, lookup);
    default:
      throw GIFException(gif_messages::kUnsupportedDither);
  }
}

// Maps every row, walking each in the engine's direction. `map` turns the
// source's red, green and blue into a palette index through the engine.
template <class MapPixel>
void MapRows(const TDIBReader& reader, TDIBWriter& writer, TDitherEngine& engine, int height,
             MapPixel map) {
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* source = reader.RowAddress(y);
    std::uint8_t* dest = writer.RowAddress(y);
    for (int x = engine.Column(); x >= 0 && x < engine.RowWidth(); x = engine.Column()) {
      const std::uint8_t* pixel = source + 3 * x;
      std::uint8_t blue = pixel[0], green = pixel[1], red = pixel[2];
      dest[x] = map(red, green, blue);
    }
    engine.EndRow();
  }
}

// The export's road: the nearest web-palette colour needs no state between
// pixels, so each row maps in one tight pass, whichever way the engine walks
// it, through per-channel tables of the palette's rule (the index is the sum
// of each channel's share).
void MapRowsToWebPalette(const TDIBReader& reader, TDIBWriter& writer, TDitherEngine& engine,
                         int width, int height) {
  std::array<std::uint8_t, 256> red{}, green{}, blue{};
  for (int v = 0; v < 256; ++v) {
    const int level = WebLevel(v);
    red[static_cast<std::size_t>(v)] = WebIndex(level, 0, 0);
    green[static_cast<std::size_t>(v)] = WebIndex(0, level, 0);
    blue[static_cast<std::size_t>(v)] = WebIndex(0, 0, level);
  }
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* source = reader.RowAddress(y);
    std::uint8_t* dest = writer.RowAddress(y);
    for (int x = 0; x < width; ++x, source += 3)
      dest[x] = static_cast<std::uint8_t>(red[source[2]] + green[source[1]] + blue[source[0]]);
    engine.EndRow();
  }
}

}  // namespace

std::unique_ptr<TBitmap> ReduceColors(TBitmap& bitmap, TColorReduction colorReduction,
                                      TDitherMode ditherMode, int /*reductionBits*/,
                                      const HPALETTE& customPalette) {
  auto result = std::make_unique<TBitmap>();
  if (colorReduction == rmNone) {
    result->Assign(&bitmap);
    result->SetPixelFormat(TPixelFormat::pf24bit);
    return result;
  }
  // The caller's picture is converted in place and stays 24-bit afterwards:
  // no second screen's worth of pixels is made for the reduction.
  bitmap.SetPixelFormat(TPixelFormat::pf24bit);
  const TDIBReader reader(bitmap);
  const HPALETTE palette = ChoosePalette(colorReduction, customPalette);
  const std::unique_ptr<TColorLookup> lookup = ChooseLookup(colorReduction, palette);
  if (lookup->ColorCount() == 0) return result;
  const int width = bitmap.Width(), height = bitmap.Height();
  const std::unique_ptr<TDitherEngine> engine = ChooseEngine(ditherMode, width, *lookup);
  TDIBWriter writer(*result, TPixelFormat::pf8bit, width, height, palette);

  if (colorReduction == rmNetscape && ditherMode == dmNearest) {
    MapRowsToWebPalette(reader, writer, *engine, width, height);
  } else {
    MapRows(reader, writer, *engine, height,
            [&](std::uint8_t& r, std::uint8_t& g, std::uint8_t& b) {
              return engine->DitherPixel(r, g, b, r, g, b);
            });
  }
  writer.Store();
  return result;
}

}  // namespace kapto
