// SPDX-License-Identifier: GPL-3.0-or-later
// A paste of the picture as PNG on X11, sent while it is being encoded: the
// file goes to the pasting program in pieces (X11's incremental transfer)
// as the encoder makes them on a thread of its own, so the paste ends soon
// after the encoder does instead of a whole transfer later. Every other
// request, and a PNG file made already, is left to Qt's clipboard.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <map>
#include <memory>

#include "platform/selection_source.h"

namespace kapto {

struct TStreamedTransfer;

class TStreamedPngPaste final : public QObject,
                                public QAbstractNativeEventFilter,
                                public TPasteStream {
 public:
  // Watches the X events for requests of the clipboard's picture as PNG;
  // `pending` gives the encoding to stream, or none when the toolkit answers
  // (nothing of this process served, or the file made already). Does nothing
  // off X11.
  explicit TStreamedPngPaste(TPendingEncoding pending);
  ~TStreamedPngPaste() override;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  bool Requested(const void* request);
  void Append(std::uint64_t id, const QByteArray& piece);
  void End(std::uint64_t id);
  void DropStalled();

  TPendingEncoding pending_;
  struct TAtoms;
  std::unique_ptr<TAtoms> atoms_;  // null off X11
  std::map<std::uint64_t, std::unique_ptr<TStreamedTransfer>> transfers_;
  std::uint64_t next_ = 0;
  QTimer stalled_;
};

}  // namespace kapto
