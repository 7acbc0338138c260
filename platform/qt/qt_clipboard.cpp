// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/qt/bitmap_to_qimage.h"

namespace kapto {

// Converts the bitmap's whole area to a QImage and hands that to Qt's clipboard; the primary
// selection is left as it was.
void TQtClipboard::AssignBitmap(const TBitmap& bitmap) {
  const TBitmapImage& image = bitmap.Image();
  QGuiApplication::clipboard()->setImage(ToQImage(image, Rect(0, 0, image.Width(), image.Height())),
                                         QClipboard::Clipboard);
}

}  // namespace kapto
