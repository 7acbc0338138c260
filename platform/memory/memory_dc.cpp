// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/memory/memory_dc.h"

#include <cstdlib>

#include "platform/graphics/errors.h"
#include "platform/graphics/pixel_rows.h"

namespace kapto {

// Gives drawing and reading access to a window-like part of a shared screen image. Calls take the
// context's own coordinates, which OnScreen shifts by the origin before StretchImage copies
// pixels. The constructor and destructor keep the caller's count of open contexts, so the screen,
// counter and failure flag must outlive the context.
TMemoryDC::TMemoryDC(TBitmapImage& screen, TPoint origin, int width, int height, TRect clip,
                     int& openCount, const bool& failReads)
    : screen_(screen),
      origin_(origin),
      width_(width),
      height_(height),
      clip_(clip),
      openCount_(openCount),
      failReads_(failReads) {
  ++openCount_;
}

TMemoryDC::~TMemoryDC() {
  --openCount_;
}

TRect TMemoryDC::OnScreen(const TRect& area) const {
  return Rect(area.left + origin_.x, area.top + origin_.y, area.right + origin_.x,
              area.bottom + origin_.y);
}

TBitmapImage TMemoryDC::ReadArea(const TRect& area) {
  // The flag is held by reference, so a change made after construction affects the next read.
  if (failReads_) throw EPlatformError("The screen cannot be read");
  // An area with swapped edges has a negative width or height; the image needs the positive size.
  TBitmapImage pixels(std::abs(area.Width()), std::abs(area.Height()), screen_.Format(),
                      TBitmapHandleType::bmDDB);
  StretchImage(pixels, Rect(0, 0, pixels.Width(), pixels.Height()), screen_, OnScreen(area));
  return pixels;
}

void TMemoryDC::DrawImage(const TRect& dest, const TBitmapImage& src, const TRect& srcRect) {
  StretchImage(screen_, OnScreen(dest), src, srcRect);
}

}  // namespace kapto
