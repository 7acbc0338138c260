#include "platform/graphics/dc.h"

namespace kapto {

int TDC::GetDeviceCaps(int index) const {
  const TDeviceFormat& f = Format();
  switch (index) {
    case HORZRES: return Width();
    case VERTRES: return Height();
    case BITSPIXEL: return f.bitsPerPixel;
    case PLANES: return 1;
    case NUMCOLORS: return f.IsPaletteDevice() ? 20 : -1;
    case RASTERCAPS: return f.IsPaletteDevice() ? RC_PALETTE : 0;
    case LOGPIXELSX:
    case LOGPIXELSY: return 96;
    case SIZEPALETTE: return f.IsPaletteDevice() ? 1 << f.bitsPerPixel : 0;
    default: return 0;
  }
}

}  // namespace kapto
