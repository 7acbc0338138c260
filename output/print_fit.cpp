// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/print_fit.h"

#include "platform/graphics/errors.h"

namespace kapto {

// Scales the picture by the smaller page-to-picture ratio, once zero sizes have been refused. X or
// Y keeps its initial 0 along the side that fills the page.
TPrintPlacement FitToPage(int pageWidth, int pageHeight, int bitmapWidth, int bitmapHeight) {
  if (bitmapWidth == 0 || bitmapHeight == 0) throw EZeroDivide();
  const float rw = static_cast<float>(static_cast<double>(pageWidth) / bitmapWidth);
  const float rh = static_cast<float>(static_cast<double>(pageHeight) / bitmapHeight);
  TPrintPlacement p;
  if (rw > rh) {
    p.Height = pageHeight;
    // A 100x200 picture on a 1000x1000 page has ratios 10 and 5, so Width is 500 and X 250.
    p.Width = static_cast<int>(static_cast<double>(bitmapWidth) * rh);
    p.X = (pageWidth - p.Width) / 2;
  } else {
    p.Width = pageWidth;
    p.Height = static_cast<int>(static_cast<double>(bitmapHeight) * rw);
    p.Y = (pageHeight - p.Height) / 2;
  }
  return p;
}

}  // namespace kapto
