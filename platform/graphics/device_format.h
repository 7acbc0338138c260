// SPDX-License-Identifier: GPL-3.0-or-later
// The pixel layout of a display device ("device-dependent" format).
//
// One description serves every screen kind: an 8-bit palette screen (its
// colormap is the system palette), 15- and 16-bit TrueColor (5-5-5, 5-6-5)
// and a 24-bit TrueColor screen stored 32 bits per pixel. Pixels are stored
// little-endian in words of BitsPerPixel bits; a TrueColor pixel's channels
// sit under the masks.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/graphics/types.h"

namespace kapto {

struct TDeviceFormat {
  int bitsPerPixel = 32;  // storage bits per pixel: 1, 4, 8, 16, 24 or 32
  int depth = 24;         // significant bits (15 for a 5-5-5 screen)
  std::uint32_t redMask = 0x00FF0000;
  std::uint32_t greenMask = 0x0000FF00;
  std::uint32_t blueMask = 0x000000FF;
  // The system palette of a palette device (bitsPerPixel <= 8), else empty.
  std::vector<TPaletteEntry> colormap;

  bool IsPaletteDevice() const { return bitsPerPixel <= 8; }
  bool operator==(const TDeviceFormat&) const = default;

  static TDeviceFormat TrueColor32();  // depth 24, 32 bits per pixel
  static TDeviceFormat TrueColor24();  // depth 24, packed 3 bytes per pixel
  static TDeviceFormat Rgb565();       // depth 16
  static TDeviceFormat Rgb555();       // depth 15, 16 bits per pixel
  static TDeviceFormat Palette8(std::vector<TPaletteEntry> colormap);

  // The device-independent layout of a depth, the one that bitmap files and
  // DIB transfers use: 16 bits are 5-5-5, 24 bits blue-green-red, 32 bits
  // blue-green-red-unused, and 8 bits or fewer index `colormap`, cut or
  // padded with black to 2^bits entries.
  static TDeviceFormat DIB(int bitsPerPixel, std::vector<TPaletteEntry> colormap = {});
  // The depths a DIB can have: 1, 4, 8, 16, 24 and 32.
  static bool IsDIBDepth(int bitsPerPixel);
};

}  // namespace kapto
