// SPDX-License-Identifier: GPL-3.0-or-later
// Row converters between any pixel layout and 0x00RRGGBB words (which lie in
// memory as blue, green, red, 0). Every format conversion goes row by row
// through these, never one call per pixel.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/graphics/bitmap_image.h"

namespace kapto {

// Decodes `width` pixels of a row in `format` into RGB words.
void DecodeRow(const TDeviceFormat& format, const std::uint8_t* row, int width, std::uint32_t* rgb);

// Maps colours to the nearest entry of a colour table, remembering answers.
class TNearestIndexCache {
 public:
  explicit TNearestIndexCache(const std::vector<TPaletteEntry>& colormap);
  std::uint8_t Index(std::uint32_t rgb);

 private:
  static constexpr std::size_t kSlots = 4096;
  static constexpr std::uint32_t kEmpty = 0xFFFFFFFF;  // no 24-bit colour
  const std::vector<TPaletteEntry>& colormap_;
  std::vector<std::uint32_t> colors_;
  std::vector<std::uint8_t> indices_;
};

// Encodes `width` RGB words into a row in `format` (nearest colour-table
// entry for formats of 8 bits or fewer).
void EncodeRow(const TDeviceFormat& format, const std::uint32_t* rgb, int width, std::uint8_t* row,
               TNearestIndexCache* nearest);

// Converts rows from one layout to another, one row at a time, by the
// fastest road the two layouts allow. Both formats must outlive it.
class TRowConverter {
 public:
  TRowConverter(const TDeviceFormat& from, const TDeviceFormat& to);
  void Convert(const std::uint8_t* source, std::uint8_t* dest, int width);

 private:
  enum class TRoad { Copy, From16To24, From32To24, ThroughRgb };
  const TDeviceFormat& from_;
  const TDeviceFormat& to_;
  TRoad road_;
  std::vector<std::array<std::uint8_t, 3>> table16_;  // 16-bit value to blue, green, red
  std::vector<std::uint32_t> rgb_;
  TNearestIndexCache nearest_;
};

// The image converted to `format` (same size). Pixels keep their colours as
// far as the target can hold them.
TBitmapImage ConvertImage(const TBitmapImage& source, const TDeviceFormat& format,
                          TBitmapHandleType kind);

// Converts the image to `format` in its own memory where the layouts allow
// it (32 bits to 24 bits); returns false, changing nothing, where they don't.
bool ConvertInPlace(TBitmapImage& image, const TDeviceFormat& format, TBitmapHandleType kind);

// The pixel value in `format` that shows `color` (0x00BBGGRR).
std::uint32_t ColorToPixel(const TDeviceFormat& format, std::uint32_t color);

// Copies `srcRect` of `src` into `destRect` of `dest`, nearest pixel when the
// sizes differ, converting the layout when the two differ. Parts of the
// destination outside `dest` are skipped; parts of the source rectangle
// outside `src` give black.
void StretchImage(TBitmapImage& dest, const TRect& destRect, const TBitmapImage& src,
                  const TRect& srcRect);

}  // namespace kapto
