// TDIB, TDIBReader: row access to a platform bitmap in a chosen pixel format.
#pragma once

#include <cstdint>

#include "platform/graphics/bitmap.h"

namespace kapto {

class TDIB {
 public:
  TDIB(TBitmap& bitmap, TPixelFormat format) : bitmap_(bitmap), format_(format) {}
  virtual ~TDIB() = default;
  TDIB(const TDIB&) = delete;
  TDIB& operator=(const TDIB&) = delete;

  TBitmap& Bitmap() const { return bitmap_; }
  TPixelFormat Format() const { return format_; }

 protected:
  TBitmap& bitmap_;
  TPixelFormat format_;
};

// Converts the bitmap to `format` in place (nothing when it already is), so
// the caller's bitmap keeps that format afterwards.
class TDIBReader final : public TDIB {
 public:
  TDIBReader(TBitmap& bitmap, TPixelFormat format);

  // Row 0 is the top row.
  const std::uint8_t* RowAddress(int row) const {
    return static_cast<const TBitmap&>(bitmap_).ScanLine(row);
  }
};

}  // namespace kapto
