// SPDX-License-Identifier: GPL-3.0-or-later
#include "gifimage/reduce_colors.h"

#include <array>
#include <cstdint>
#include <thread>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
// it. The palette's rule, level (v + 3) / 51 per channel and index
// 36 r + 6 g + b, goes through per-channel tables of each channel's share of
// the index for rows of 3 bytes a pixel.
struct TWebTables {
  std::array<std::uint8_t, 256> red{}, green{}, blue{};
  TWebTables() {
    for (int v = 0; v < 256; ++v) {
      const int level = WebLevel(v);
      red[static_cast<std::size_t>(v)] = WebIndex(level, 0, 0);
      green[static_cast<std::size_t>(v)] = WebIndex(0, level, 0);
      blue[static_cast<std::size_t>(v)] = WebIndex(0, 0, level);
    }
  }
  // `width` pixels of `step` bytes, blue first.
  void Map(const std::uint8_t* source, int step, std::uint8_t* dest, int width) const {
    for (int x = 0; x < width; ++x, source += step)
      dest[x] = static_cast<std::uint8_t>(red[source[2]] + green[source[1]] + blue[source[0]]);
  }
};

// Rows of 4 bytes a pixel (blue, green, red, unused), 16 pixels at a time,
// without a division: the level is floor((v + 3) * 1286 / 65536), which
// equals (v + 3) / 51 for every byte value v (1286 / 65536 is above 1 / 51
// by so little that no quotient up to 258 / 51 reaches the next integer),
// and the index takes two multiplications.
void MapRow32(const TWebTables& tables, const std::uint8_t* source, std::uint8_t* dest, int width) {
  int x = 0;
#if defined(__SSE2__)
  const __m128i low = _mm_set1_epi32(0xFF);
  const __m128i three = _mm_set1_epi16(3);
  const __m128i divide = _mm_set1_epi16(1286);
  auto levels = [&](__m128i a, __m128i b, int shift) {
    // The channel at `shift` of 8 pixels, as 16-bit levels.
    const __m128i channel = _mm_packs_epi32(_mm_and_si128(_mm_srli_epi32(a, shift), low),
                                            _mm_and_si128(_mm_srli_epi32(b, shift), low));
    return _mm_mulhi_epu16(_mm_add_epi16(channel, three), divide);
  };
  auto indices = [&](const std::uint8_t* p) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16));
    const __m128i red = levels(a, b, 16), green = levels(a, b, 8), blue = levels(a, b, 0);
    return _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(red, _mm_set1_epi16(36)),
                                       _mm_mullo_epi16(green, _mm_set1_epi16(6))),
                         blue);
  };
  for (; x + 16 <= width; x += 16) {
    const __m128i first = indices(source + 4 * x), second = indices(source + 4 * x + 32);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + x), _mm_packus_epi16(first, second));
  }
#endif
  tables.Map(source + 4 * x, 4, dest + x, width - x);
}

bool IsBlueFirst32(const TDeviceFormat& format) {
  return format.bitsPerPixel == 32 && format.redMask == 0x00FF0000 &&
         format.greenMask == 0x0000FF00 && format.blueMask == 0x000000FF;
}

// From this many pixels the rows map in two bands on two threads. Rows are
// independent, and the first writes to the fresh 8-bit picture fault its
// pages in, which on a virtual machine costs more than the mapping itself:
// two cores take those faults side by side. Below it a thread's start costs
// more than it saves.
constexpr long long kBandedPixels = 1 << 18;

void MapRowsToWebPalette(const TBitmap& source, TDIBWriter& writer, TDitherEngine& engine,
                         int width, int height) {
  const TWebTables tables;
  const bool wide = IsBlueFirst32(source.Image().Format());
  writer.RowAddress(0);  // the writer makes its picture here, before any band runs
  const auto mapBand = [&](int first, int last) {
    for (int y = first; y < last; ++y) {
      if (wide) {
        MapRow32(tables, source.ScanLine(y), writer.RowAddress(y), width);
      } else {
        tables.Map(source.ScanLine(y), 3, writer.RowAddress(y), width);
      }
    }
  };
  if (static_cast<long long>(width) * height >= kBandedPixels && height > 1) {
    const int half = height / 2;
    std::jthread lower(mapBand, half, height);
    mapBand(0, half);
  } else {
    mapBand(0, height);
  }
  // The engine ends every row it would have walked, as the other roads leave it.
  for (int y = 0; y < height; ++y) engine.EndRow();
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
  // no second screen's worth of pixels is made for the reduction. The web
  // palette's road reads a 32-bit picture before converting it, 16 pixels at
  // a time; the others read the 24-bit rows.
  const bool webRoad = colorReduction == rmNetscape && ditherMode == dmNearest &&
                       IsBlueFirst32(bitmap.Image().Format()) && bitmap.Width() > 0 &&
                       bitmap.Height() > 0;
  if (!webRoad) bitmap.SetPixelFormat(TPixelFormat::pf24bit);
  const TDIBReader reader(bitmap);
  const HPALETTE palette = ChoosePalette(colorReduction, customPalette);
  const std::unique_ptr<TColorLookup> lookup = ChooseLookup(colorReduction, palette);
  if (lookup->ColorCount() == 0) return result;
  const int width = bitmap.Width(), height = bitmap.Height();
  const std::unique_ptr<TDitherEngine> engine = ChooseEngine(ditherMode, width, *lookup);
  TDIBWriter writer(*result, TPixelFormat::pf8bit, width, height, palette);

  if (colorReduction == rmNetscape && ditherMode == dmNearest) {
    MapRowsToWebPalette(bitmap, writer, *engine, width, height);
    if (webRoad) bitmap.SetPixelFormat(TPixelFormat::pf24bit);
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
