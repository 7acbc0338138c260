// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11/x11_dc.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/graphics/errors.h"

namespace kapto {

namespace {

// Rectangles that are apart or only touch, such as 0 to 100 and 100 to 200, give an empty TRect
// instead of a reversed one, so callers can simply test the width.
TRect Intersection(const TRect& a, const TRect& b) {
  TRect r = Rect(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                 std::min(a.bottom, b.bottom));
  if (r.left >= r.right || r.top >= r.bottom) return TRect{};
  return r;
}

TRect Offset(const TRect& r, int dx, int dy) {
  return Rect(r.left + dx, r.top + dy, r.right + dx, r.bottom + dy);
}

void FillWithPixel(TBitmapImage& image, std::uint32_t pixel) {
  if (pixel == 0) return;  // the pixels start zeroed
  const int bytes = image.Format().bitsPerPixel / 8;
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x)
      std::memcpy(image.Row(y) + static_cast<std::size_t>(x) * bytes, &pixel,
                  static_cast<std::size_t>(bytes));
}

}  // namespace

// The clip is cut in root coordinates, then moved to the context's own. An `outer` starting at
// -50,-20 is cut to start at 0,0 and moved by 50,20, so the clip starts at 50,20.
TX11DC::TX11DC(const TDeviceFormat& format, TRootImageReader& reader, std::uint32_t blackPixel,
               const TRect& outer, const TRect& rootBounds, const TPointerImage* pointer)
    : format_(format),
      reader_(reader),
      blackPixel_(blackPixel),
      outer_(outer),
      rootBounds_(rootBounds),
      clip_(Offset(Intersection(outer, rootBounds), -outer.left, -outer.top)),
      pointer_(pointer) {
  if (clip_.Width() <= 0 || clip_.Height() <= 0) clip_ = TRect{};
}

TBitmapImage TX11DC::ReadArea(const TRect& area) {
  // `area` may run backwards: the absolute sizes here and the smaller edges below read the same
  // pixels, not mirrored.
  TBitmapImage pixels(std::abs(area.Width()), std::abs(area.Height()), format_,
                      TBitmapHandleType::bmDDB);
  const int left = std::min(area.left, area.right) + outer_.left;
  const int top = std::min(area.top, area.bottom) + outer_.top;
  const TRect wanted = Rect(left, top, left + pixels.Width(), top + pixels.Height());
  const TRect visible = Intersection(wanted, rootBounds_);
  // The fill is needed only when part of the area lies off the root, as the read then leaves that
  // part untouched.
  if (visible.Width() < pixels.Width() || visible.Height() < pixels.Height())
    FillWithPixel(pixels, blackPixel_);
  // The offset puts the pixels in place: wanted from -50 and visible from 0 starts at column 50.
  // Nothing is read when no part is visible.
  if (visible.Width() > 0)
    reader_.Read(visible, pixels, TPoint{visible.left - wanted.left, visible.top - wanted.top});
  // Must come after the read, which would overwrite the pointer.
  if (pointer_ != nullptr) pointer_->DrawInto(pixels, TPoint{left, top});
  return pixels;
}

void TX11DC::DrawImage(const TRect&, const TBitmapImage&, const TRect&) {
  throw EPlatformError("Cannot draw on the screen");
}

}  // namespace kapto
