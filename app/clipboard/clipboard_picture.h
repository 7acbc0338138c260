// SPDX-License-Identifier: GPL-3.0-or-later
// The picture as the clipboard offers it: PNG (the exports' encoder) and
// BMP, each encoded only when a program asks for it. The encoding runs on a
// thread of its own while the window goes on handling its events, so a paste
// of a large picture does not freeze it.
#pragma once

#include <QMimeData>
#include <QStringList>
#include <cstddef>
#include <functional>
#include <memory>

#include "platform/graphics/bitmap.h"
#include "platform/selection_source.h"

namespace kapto {

class TClipboardPicture final : public QMimeData {
 public:
  // A format of no content beside the pictures: it tells another Kapto
  // that a Kapto's picture is on the clipboard.
  static constexpr char kMarker[] = "application/x-kapto-picture";

  // Shares the bitmap's pixels (they are copied when the picture changes).
  explicit TClipboardPicture(const TBitmap& bitmap);
  ~TClipboardPicture() override;

  QStringList formats() const override;
  bool hasFormat(const QString& mimeType) const override;

  // Encodes every format now, on this thread: for a clipboard manager that
  // takes them all while the program ends and nothing is left to keep
  // responsive.
  void EncodeAll();

  // The picture as a BMP file, encoded now when it was not yet: to hand
  // to another process.
  QByteArray BMP();

  // Whether the PNG file was made already (a request for it is answered at
  // once).
  bool HasPNG() const;

  // The PNG encoding, to run on another thread for a paste that sends the
  // file while it is being made: each piece goes to `piece` as the encoder
  // writes it, and the whole file is kept for later requests. It holds the
  // picture while it runs. Raises what the encoder raises.
  TStreamedEncoding PNGEncoding() const;

 protected:
  QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

 private:
  struct TState;
  std::shared_ptr<TState> state_;
};

}  // namespace kapto
