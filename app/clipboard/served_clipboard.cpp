// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/clipboard/served_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/session/clipboard_serving.h"

namespace kapto {

TServedClipboard::TServedClipboard()
    : streamed_(StreamPngPastes([this]() -> TStreamedEncoding {
        TClipboardPicture* picture = Served();
        if (picture == nullptr || picture->HasPNG()) return {};
        return picture->PNGEncoding();
      })) {}

TServedClipboard::~TServedClipboard() = default;

bool TServedClipboard::CanBeTakenOver() {
  return QGuiApplication::platformName() == "xcb";
}

void TServedClipboard::AssignBitmap(const TBitmap& bitmap) {
  QGuiApplication::clipboard()->setMimeData(new TClipboardPicture(bitmap), QClipboard::Clipboard);
}

TClipboardPicture* TServedClipboard::Served() const {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard->ownsClipboard()) return nullptr;
  // While this process owns the clipboard, Qt gives back the data it was
  // handed.
  return dynamic_cast<TClipboardPicture*>(
      const_cast<QMimeData*>(clipboard->mimeData(QClipboard::Clipboard)));
}

void TServedClipboard::KeepAfterExit(const std::function<void()>& serving) {
  TClipboardPicture* picture = Served();
  if (!picture) return;
  if (ClipboardManagerTakesIt()) {
    // The manager asks while the application ends, when there is no event
    // loop left to keep going: have every format ready.
    picture->EncodeAll();
    return;
  }
  serving();
  const QMetaObject::Connection watch = QObject::connect(
      QGuiApplication::clipboard(), &QClipboard::changed, [this](QClipboard::Mode mode) {
        if (mode == QClipboard::Clipboard && !Served()) QCoreApplication::quit();
      });
  if (Served()) QGuiApplication::exec();
  QObject::disconnect(watch);
}

}  // namespace kapto
