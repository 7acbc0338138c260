// SPDX-License-Identifier: GPL-3.0-or-later
// Basic graphics types shared by the platform layer and its users.
#pragma once

#include <cstdint>
#include <utility>

namespace kapto {

struct TPoint {
  int x = 0;
  int y = 0;
};

// A rectangle with exclusive right and bottom edges.
struct TRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool operator==(const TRect&) const = default;
};

inline TRect Rect(int left, int top, int right, int bottom) {
  return {left, top, right, bottom};
}

// The same rectangle with left <= right and top <= bottom.
inline TRect Normalized(TRect r) {
  if (r.left > r.right) std::swap(r.left, r.right);
  if (r.top > r.bottom) std::swap(r.top, r.bottom);
  return r;
}

// A platform colour: 0x00BBGGRR, red in the lowest byte.
using TColor = std::uint32_t;
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;

constexpr TColor RGB(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return static_cast<TColor>(r) | (static_cast<TColor>(g) << 8) | (static_cast<TColor>(b) << 16);
}
constexpr std::uint8_t GetRValue(TColor c) {
  return c & 0xFF;
}
constexpr std::uint8_t GetGValue(TColor c) {
  return (c >> 8) & 0xFF;
}
constexpr std::uint8_t GetBValue(TColor c) {
  return (c >> 16) & 0xFF;
}

// A palette entry: red, green, blue, flags (the order of a logical palette).
struct TPaletteEntry {
  std::uint8_t peRed = 0;
  std::uint8_t peGreen = 0;
  std::uint8_t peBlue = 0;
  std::uint8_t peFlags = 0;
  bool operator==(const TPaletteEntry&) const = default;
};

// A colour-table entry of a device-independent bitmap: blue, green, red, 0.
struct TRGBQuad {
  std::uint8_t rgbBlue = 0;
  std::uint8_t rgbGreen = 0;
  std::uint8_t rgbRed = 0;
  std::uint8_t rgbReserved = 0;
  bool operator==(const TRGBQuad&) const = default;
};

// One colour in the other order.
inline TRGBQuad RGBQuadOf(const TPaletteEntry& e) {
  return {e.peBlue, e.peGreen, e.peRed, 0};
}
inline TPaletteEntry PaletteEntryOf(const TRGBQuad& q) {
  return {q.rgbRed, q.rgbGreen, q.rgbBlue, 0};
}

}  // namespace kapto
