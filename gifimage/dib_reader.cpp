/*
 * Converts a bitmap to the requested pixel format for row access.
 */
#include "gifimage/dib_reader.h"

namespace kapto {

TDIBReader::TDIBReader(TBitmap& bitmap, TPixelFormat format) : TDIB(bitmap, format) {
  bitmap.SetPixelFormat(format);
}

}  // namespace kapto
