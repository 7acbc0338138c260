// SPDX-License-Identifier: GPL-3.0-or-later
// Where a picture goes on the printed page: as large as the printable area
// allows with its aspect ratio kept, centred in the other direction.
#pragma once

#include "platform/graphics/types.h"

namespace kapto {

struct TPrintPlacement {
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
  bool operator==(const TPrintPlacement&) const = default;
};

// The ratios page / picture are 32-bit floats; the side that does not fill
// the page is the picture's side times the smaller ratio, truncated. Equal
// ratios take the width. A picture without pixels divides by zero: raises
// EZeroDivide.
TPrintPlacement FitToPage(int pageWidth, int pageHeight, int bitmapWidth, int bitmapHeight);

}  // namespace kapto
