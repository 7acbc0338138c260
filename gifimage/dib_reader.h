// SPDX-License-Identifier: GPL-3.0-or-later
// TDIB, TDIBReader: row access to a platform bitmap in its pixel format.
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

// Reads the rows as they are: a caller that needs another format converts
// the bitmap first (SetPixelFormat).
class TDIBReader final : public TDIB {
 public:
  explicit TDIBReader(TBitmap& bitmap) : TDIB(bitmap, bitmap.PixelFormat()) {}

  // Row 0 is the top row.
  const std::uint8_t* RowAddress(int row) const {
    return static_cast<const TBitmap&>(bitmap_).ScanLine(row);
  }
};

}  // namespace kapto
