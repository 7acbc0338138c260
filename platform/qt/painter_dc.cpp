#include "platform/qt/painter_dc.h"

#include <QPaintDevice>
#include <QPainter>
#include <cstdlib>

#include "platform/qt/bitmap_to_qimage.h"

namespace kapto {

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

}  // namespace kapto
