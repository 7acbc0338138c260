// SPDX-License-Identifier: GPL-3.0-or-later
// TDIBWriter: builds an 8- or 24-bit device-independent bitmap in memory,
// row by row, and hands its memory to a platform bitmap in one piece.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "gifimage/dib_reader.h"
#include "platform/graphics/palette.h"

namespace kapto {

class TDIBWriter final : public TDIB {
 public:
  // Raises "Unsupported PixelFormat" unless `format` is 8 or 24 bits, and
  // "Invalid image dimensions" for a width or height of 0. The colour table
  // takes `palette`'s entries (up to 256) and is black after them.
  TDIBWriter(TBitmap& bitmap, TPixelFormat format, int width, int height, HPALETTE palette);

  // Row 0 is the top row. The memory is made at the first call.
  std::uint8_t* RowAddress(int row);

  // Loads the built image into the bitmap and releases the memory. Without
  // this the bitmap is left as it was.
  void Store();

 private:
  void MakeBlocks();

  std::unique_ptr<std::uint8_t[]> infoBlock_;  // info header and colour table
  std::unique_ptr<TBitmapImage> pixelBlock_;   // the rows, top row first
  HPALETTE sourcePalette_;
  int pixelHeight_;
  unsigned pixelWidth_;
};

}  // namespace kapto
