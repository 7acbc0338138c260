// SPDX-License-Identifier: GPL-3.0-or-later
// A device context over a picture the compositor already handed over: the
// screen or a window as it was at the capture. It is only read; reading the
// whole of it hands the picture over instead of copying it.
#pragma once

#include "platform/graphics/dc.h"

namespace kapto {

class TCapturedPictureDC final : public TDC {
 public:
  explicit TCapturedPictureDC(TBitmapImage picture);

  const TDeviceFormat& Format() const override { return format_; }
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  // What lies outside the picture reads black.
  TBitmapImage ReadArea(const TRect& area) override;
  // Raises EPlatformError: the screen cannot be drawn on.
  void DrawImage(const TRect& dest, const TBitmapImage& src, const TRect& srcRect) override;

 private:
  TBitmapImage picture_;
  TDeviceFormat format_;
  int width_;
  int height_;
  bool handedOver_ = false;
};

}  // namespace kapto
