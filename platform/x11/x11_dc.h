// SPDX-License-Identifier: GPL-3.0-or-later
// A device context over a rectangle of the X screen: the whole screen, or a
// top-level window with its frame. It reads the root window's pixels, so
// whatever is on screen there (frame and title bar included) is read.
#pragma once

#include "platform/graphics/dc.h"
#include "platform/x11/pointer_image.h"
#include "platform/x11/root_image_reader.h"

namespace kapto {

class TX11DC final : public TDC {
 public:
  // `outer` is the context's extent on the root; `rootSize` the root's
  // size. The clip rectangle is the part of `outer` on the root. `format`
  // and `reader` must outlive the context, as `pointer` does, which (when
  // given) is drawn into what the context reads.
  TX11DC(const TDeviceFormat& format, TRootImageReader& reader, std::uint32_t blackPixel,
         const TRect& outer, const TRect& rootBounds, const TPointerImage* pointer = nullptr);

  const TDeviceFormat& Format() const override { return format_; }
  int Width() const override { return outer_.Width(); }
  int Height() const override { return outer_.Height(); }
  TRect ClipRect() const override { return clip_; }
  TBitmapImage ReadArea(const TRect& area) override;
  // The screen is only read: drawing on it raises EPlatformError.
  void DrawImage(const TRect& dest, const TBitmapImage& src, const TRect& srcRect) override;

 private:
  const TDeviceFormat& format_;
  TRootImageReader& reader_;
  std::uint32_t blackPixel_;
  TRect outer_;
  TRect rootBounds_;
  TRect clip_;
  const TPointerImage* pointer_;
};

}  // namespace kapto
