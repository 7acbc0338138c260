// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wayland/captured_picture_dc.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/graphics/errors.h"

namespace kapto {

// The format and size are kept apart from the picture, so that they still answer after ReadArea
// has moved it out. They are read from picture_, which is declared first and so already holds the
// moved argument.
TCapturedPictureDC::TCapturedPictureDC(TBitmapImage picture)
    : picture_(std::move(picture)),
      format_(picture_.Format()),
      width_(picture_.Width()),
      height_(picture_.Height()) {}

// Corners may come swapped; the area is put in order first. Partial reads copy and can be
// repeated, but after a whole read any further read raises, so the whole must be read last.
TBitmapImage TCapturedPictureDC::ReadArea(const TRect& area) {
  const int left = std::min(area.left, area.right);
  const int top = std::min(area.top, area.bottom);
  const int width = std::abs(area.Width());
  const int height = std::abs(area.Height());
  if (!handedOver_ && left == 0 && top == 0 && width == width_ && height == height_) {
    handedOver_ = true;
    return std::move(picture_);
  }
  if (handedOver_) throw EPlatformError("The captured picture was already read");
  TBitmapImage pixels(width, height, format_, TBitmapHandleType::bmDDB);
  const int bytes = format_.bitsPerPixel / 8;
  // With left -10 and width 30, columns 0 to 19 are copied to 10 to 29 of the result. An area
  // entirely beside the picture gives fromX >= toX, and the loop then copies nothing.
  const int fromX = std::max(left, 0), toX = std::min(left + width, width_);
  for (int y = std::max(top, 0); y < std::min(top + height, height_) && fromX < toX; ++y)
    std::memcpy(pixels.Row(y - top) + static_cast<std::size_t>(fromX - left) * bytes,
                picture_.Row(y) + static_cast<std::size_t>(fromX) * bytes,
                static_cast<std::size_t>(toX - fromX) * bytes);
  return pixels;
}

void TCapturedPictureDC::DrawImage(const TRect&, const TBitmapImage&, const TRect&) {
  throw EPlatformError("Cannot draw on the screen");
}

}  // namespace kapto
