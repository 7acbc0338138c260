// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/painter_dc.h"

#include <QPaintDevice>
#include <QPainter>
#include <cstdlib>

#include "platform/graphics/dib.h"
#include "platform/graphics/errors.h"
#include "platform/graphics/global_memory.h"
#include "platform/graphics/pixel_rows.h"
#include "platform/qt/bitmap_to_qimage.h"

namespace kapto {

// Draws bitmaps on a QPainter's device by turning them into QImages that the painter scales into
// the destination. DrawImage converts the source area in one go, while DrawDIB decodes a whole
// bottom-up DIB itself, giving memory back as it reads, and leaves other cases to TDC. The painter
// is only referenced, so it must outlive this object.
TPainterDC::TPainterDC(QPainter& painter) : painter_(painter) {}

int TPainterDC::Width() const {
  return painter_.device()->width();
}
int TPainterDC::Height() const {
  return painter_.device()->height();
}

TBitmapImage TPainterDC::ReadArea(const TRect& area) {
  return TBitmapImage(std::abs(area.Width()), std::abs(area.Height()), format_,
                      TBitmapHandleType::bmDDB);
}

void TPainterDC::DrawImage(const TRect& dest, const TBitmapImage& src, const TRect& srcRect) {
  painter_.drawImage(QRect(dest.left, dest.top, dest.Width(), dest.Height()),
                     ToQImage(src, srcRect));
}

bool TPainterDC::DrawDIB(const TRect& dest, const TBitmapInfo& info, TGlobalMemory& bits,
                         const TRect& srcRect) {
  const std::optional<TDeviceFormat> layout = DIBLayout(info);
  const int width = info.bmiHeader.biWidth, height = info.bmiHeader.biHeight;
  // A negative height marks a top-down DIB, whose rows could not be released from the block's end
  // in this order.
  if (!layout || height <= 0 || srcRect != Rect(0, 0, width, height))
    return TDC::DrawDIB(dest, info, bits, srcRect);
  const std::size_t stride = RowBytes(width, layout->bitsPerPixel);
  // A block too short for all its rows is refused before anything is read.
  if (width == 0 || bits.Size() < stride * static_cast<std::size_t>(height)) return false;

  QImage image(width, height, QImage::Format_RGB32);
  if (image.isNull()) throw EOutOfResources("Out of system resources");
  // This pointer is used again after each Shrink, so shrinking must not move the block.
  const auto* block = static_cast<const std::uint8_t*>(bits.Lock());
  // The top row is the block's last: the rows read leave from its end.
  constexpr int kRowsBetweenShrinks = 64;
  for (int y = 0; y < height; ++y) {
    const int row = height - 1 - y;
    auto* out = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
    DecodeRow(*layout, block + static_cast<std::size_t>(row) * stride, width, out);
    for (int x = 0; x < width; ++x) out[x] |= 0xFF000000u;
    // With a height of 100, y = 63 has just read row 36, so the block is cut to 36 rows, 0 to 35,
    // which are those still to be read.
    if (y % kRowsBetweenShrinks == kRowsBetweenShrinks - 1)
      bits.Shrink(static_cast<std::size_t>(row) * stride);
  }
  bits.Unlock();
  painter_.drawImage(QRect(dest.left, dest.top, dest.Width(), dest.Height()), image);
  return true;
}

}  // namespace kapto
