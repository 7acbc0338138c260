// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/graphics/device_format.h"

namespace kapto {

// Builds the pixel layouts that screens and DIBs use. The named factories give fixed TrueColor
// layouts, and DIB() chooses one of them by depth or makes an indexed layout around a colormap.
// IsDIBDepth() is the test to make before passing DIB() a depth from outside.
TDeviceFormat TDeviceFormat::TrueColor32() {
  return {};
}

TDeviceFormat TDeviceFormat::TrueColor24() {
  TDeviceFormat f;
  f.bitsPerPixel = 24;
  return f;
}

TDeviceFormat TDeviceFormat::Rgb565() {
  return {16, 16, 0xF800, 0x07E0, 0x001F, {}};
}

TDeviceFormat TDeviceFormat::Rgb555() {
  return {16, 15, 0x7C00, 0x03E0, 0x001F, {}};
}

TDeviceFormat TDeviceFormat::Palette8(std::vector<TPaletteEntry> colormap) {
  return DIB(8, std::move(colormap));
}

TDeviceFormat TDeviceFormat::DIB(int bitsPerPixel, std::vector<TPaletteEntry> colormap) {
  switch (bitsPerPixel) {
    case 16:
      return Rgb555();
    case 24:
      return TrueColor24();
    case 32:
      return TrueColor32();
    default:
      // Any depth but 16, 24 and 32 lands here as an indexed one, and the colormap gets exactly
      // 2^bits entries: at 4 bits a list of 20 is cut to 16.
      colormap.resize(std::size_t{1} << bitsPerPixel);
      return {bitsPerPixel, bitsPerPixel, 0, 0, 0, std::move(colormap)};
  }
}

bool TDeviceFormat::IsDIBDepth(int bitsPerPixel) {
  switch (bitsPerPixel) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
      return true;
    default:
      return false;
  }
}

}  // namespace kapto
