// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures a compositor hands over as rows of 32-bit ARGB pixels (blue,
// green, red, alpha in memory, as QImage's ARGB32 formats hold them), turned
// into the program's 32-bit TrueColor pictures.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/graphics/bitmap_image.h"
#include "platform/graphics/types.h"

namespace kapto {

enum class TAlphaKind {
  None,           // the alpha byte means nothing: every pixel is opaque
  Straight,       // colours as they are, alpha beside them
  Premultiplied,  // colours already multiplied by their alpha
};

struct TArgbRows {
  const std::uint8_t* data = nullptr;
  int width = 0;
  int height = 0;
  std::size_t stride = 0;  // bytes from one row to the next
  TAlphaKind alpha = TAlphaKind::None;
};

// The smallest rectangle holding every opaque pixel (alpha 255): a window's
// frame without the translucent shadow around it. The whole picture when no
// pixel is opaque, or when the rows have no alpha.
TRect OpaqueBounds(const TArgbRows& rows);

// `area` of the rows (lying inside them) as a TrueColor32 picture, colours
// straight (a premultiplied colour is divided by its alpha).
TBitmapImage CopyArgb(const TArgbRows& rows, const TRect& area);

}  // namespace kapto
