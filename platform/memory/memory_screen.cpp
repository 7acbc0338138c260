// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/memory/memory_screen.h"

#include <algorithm>

#include "platform/memory/memory_dc.h"

namespace kapto {

// Holds the screen as one bitmap and hands out device contexts over it: GetDC covers the whole
// screen, GetAreaDC a rectangle that may hang over its edges.
TMemoryScreen::TMemoryScreen(int width, int height, TDeviceFormat format)
    : pixels(width, height, std::move(format), TBitmapHandleType::bmDDB) {}

std::unique_ptr<TDC> TMemoryScreen::GetDC() {
  return std::make_unique<TMemoryDC>(pixels, TPoint{0, 0}, Width(), Height(),
                                     Rect(0, 0, Width(), Height()), openContexts, failReads);
}

std::unique_ptr<TDC> TMemoryScreen::GetAreaDC(const TRect& outer) {
  TRect visible = Rect(std::max(outer.left, 0), std::max(outer.top, 0),
                       std::min(outer.right, Width()), std::min(outer.bottom, Height()));
  // An area wholly off the screen leaves crossed edges here, so it becomes an empty rectangle.
  if (visible.left >= visible.right || visible.top >= visible.bottom) visible = TRect{};
  // The clip counts from outer's corner: outer from -10 to 90 is visible from 0 to 90, giving a
  // clip from 10 to 100.
  const TRect clip = Rect(visible.left - outer.left, visible.top - outer.top,
                          visible.right - outer.left, visible.bottom - outer.top);
  return std::make_unique<TMemoryDC>(pixels, TPoint{outer.left, outer.top}, outer.Width(),
                                     outer.Height(), clip, openContexts, failReads);
}

}  // namespace kapto
