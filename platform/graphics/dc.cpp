// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/graphics/dc.h"

#include "platform/graphics/dib.h"
#include "platform/graphics/global_memory.h"

namespace kapto {

// Supplies the device context's shared defaults: capabilities are derived from the virtual Format,
// Width and Height, and a DIB is drawn by unpacking it into an image for DrawImage.
int TDC::GetDeviceCaps(int index) const {
  const TDeviceFormat& f = Format();
  switch (index) {
    case HORZRES:
      return Width();
    case VERTRES:
      return Height();
    case BITSPIXEL:
      return f.bitsPerPixel;
    case PLANES:
      return 1;
    case NUMCOLORS:
      return f.IsPaletteDevice() ? 20 : -1;
    case RASTERCAPS:
      return f.IsPaletteDevice() ? RC_PALETTE : 0;
    case LOGPIXELSX:
    case LOGPIXELSY:
      return 96;
    case SIZEPALETTE:
      return f.IsPaletteDevice() ? 1 << f.bitsPerPixel : 0;
    default:
      return 0;
  }
}

bool TDC::DrawDIB(const TRect& dest, const TBitmapInfo& info, TGlobalMemory& bits,
                  const TRect& srcRect) {
  const TBitmapImage image = ImageFromDIB(info, bits.Lock());
  // The image is already built, so the block need not stay locked while drawing.
  bits.Unlock();
  // An empty image means there is nothing to draw, reported as false.
  if (image.Empty()) return false;
  DrawImage(dest, image, srcRect);
  return true;
}

}  // namespace kapto
