#include "platform/graphics/device_format.h"

namespace kapto {

TDeviceFormat TDeviceFormat::TrueColor32() { return {}; }

TDeviceFormat TDeviceFormat::TrueColor24() {
  TDeviceFormat f;
  f.bitsPerPixel = 24;
  return f;
}

TDeviceFormat TDeviceFormat::Rgb565() { return {16, 16, 0xF800, 0x07E0, 0x001F, {}}; }

TDeviceFormat TDeviceFormat::Rgb555() { return {16, 15, 0x7C00, 0x03E0, 0x001F, {}}; }

TDeviceFormat TDeviceFormat::Palette8(std::vector<TPaletteEntry> colormap) {
  colormap.resize(256);
  return {8, 8, 0, 0, 0, std::move(colormap)};
}

}  // namespace kapto
