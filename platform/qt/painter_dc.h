// SPDX-License-Identifier: GPL-3.0-or-later
// A device context over a QPainter's device (the printer's page): images are
// drawn with the painter into rectangles given in device pixels.
#pragma once

#include "platform/graphics/dc.h"

class QPainter;

namespace kapto {

class TPainterDC final : public TDC {
 public:
  explicit TPainterDC(QPainter& painter);

  const TDeviceFormat& Format() const override { return format_; }
  int Width() const override;
  int Height() const override;
  // The page cannot be read back: it reads black.
  TBitmapImage ReadArea(const TRect& area) override;
  void DrawImage(const TRect& dest, const TBitmapImage& src, const TRect& srcRect) override;
  // A whole bottom-up DIB becomes the painter's image row by row, top row
  // first, and the block shrinks behind the rows read: the picture is held
  // about once, not as the DIB and the image side by side.
  bool DrawDIB(const TRect& dest, const TBitmapInfo& info, TGlobalMemory& bits,
               const TRect& srcRect) override;

 private:
  QPainter& painter_;
  TDeviceFormat format_ = TDeviceFormat::TrueColor32();
};

}  // namespace kapto
