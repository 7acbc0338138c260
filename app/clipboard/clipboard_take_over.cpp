// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/clipboard/clipboard_take_over.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <exception>

#include "app/clipboard/clipboard_picture.h"
#include "app/clipboard/served_clipboard.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/stream.h"

namespace kapto {

TClipboardTakeOver::TClipboardTakeOver(QByteArray bmp, TServedClipboard& clipboard)
    : bmp_(std::move(bmp)), clipboard_(clipboard) {
  if (TServedClipboard::CanBeTakenOver())
    TakeOver();
  else
    QCoreApplication::instance()->installEventFilter(this);
}

bool TClipboardTakeOver::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (bmp_.isEmpty() ||
      (type != QEvent::KeyPress && type != QEvent::MouseButtonPress && type != QEvent::TouchBegin))
    return QObject::eventFilter(watched, event);
  // The press's serial is Qt's by now: the clipboard can be asked for. A
  // copy made here meanwhile stays; else what the clipboard holds is known
  // once a window of Kapto's has had the keyboard, and until then the next
  // press decides.
  if (clipboard_.Served() == nullptr) {
    const QMimeData* held = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (held == nullptr || held->formats().isEmpty()) return QObject::eventFilter(watched, event);
    if (held->hasFormat(QLatin1String(TClipboardPicture::kMarker))) TakeOver();
  }
  bmp_.clear();
  QCoreApplication::instance()->removeEventFilter(this);
  return QObject::eventFilter(watched, event);
}

void TClipboardTakeOver::TakeOver() {
  try {
    TMemoryStream stream;
    stream.WriteBuffer(bmp_.constData(), static_cast<std::size_t>(bmp_.size()));
    stream.SetPosition(0);
    TBitmap bitmap;
    bitmap.LoadFromStream(stream);
    clipboard_.AssignBitmap(bitmap);
  } catch (const std::exception&) {
  }
  bmp_.clear();
}

}  // namespace kapto
