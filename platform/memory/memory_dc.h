// SPDX-License-Identifier: GPL-3.0-or-later
// A device context over a rectangle of an in-memory screen image.
#pragma once

#include "platform/graphics/dc.h"

namespace kapto {

class TMemoryDC final : public TDC {
 public:
  // `origin` is where the context's (0, 0) lies on `screen`; `clip` is in the
  // context's coordinates. `openCount` counts the contexts not yet released.
  TMemoryDC(TBitmapImage& screen, TPoint origin, int width, int height, TRect clip, int& openCount,
            const bool& failReads);
  ~TMemoryDC() override;

  const TDeviceFormat& Format() const override { return screen_.Format(); }
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  TRect ClipRect() const override { return clip_; }
  TBitmapImage ReadArea(const TRect& area) override;
  void DrawImage(const TRect& dest, const TBitmapImage& src, const TRect& srcRect) override;

 private:
  TRect OnScreen(const TRect& area) const;

  TBitmapImage& screen_;
  TPoint origin_;
  int width_;
  int height_;
  TRect clip_;
  int& openCount_;
  const bool& failReads_;
};

}  // namespace kapto
