// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11/streamed_png_paste.h"

#include <QtGui/qguiapplication_platform.h>
#include <QCoreApplication>
#include <QGuiApplication>
#include <chrono>
#include <exception>
#include <functional>
#include <thread>
#include <utility>

#include "platform/worker_outlet.h"
#include "platform/x11/incremental_transfer.h"
#include "platform/x11/xcb_connection.h"

namespace kapto {
namespace {

using TClock = std::chrono::steady_clock;

// A pasting program that reads no more for this long is given up on, as
// Qt's own transfers are.
constexpr auto kStalled = std::chrono::seconds(5);

// Pieces go to the event loop at this size: fewer, larger property writes,
// and still many while a large picture is encoded.
constexpr std::size_t kPieceBytes = 64 * 1024;

// What the encoder's sink raises once its transfer has gone.
struct TTransferGone {};

}  // namespace

struct TStreamedPngPaste::TAtoms {
  xcb_connection_t* connection;
  xcb_atom_t clipboard;
  xcb_atom_t png;
  xcb_atom_t incr;
};

// A paste under way. Its encoder posts its pieces through `outlet`, closed
// when the transfer goes (done, stalled, or the program ending): the
// encoder then stops at its next piece, on its own thread.
struct TStreamedTransfer {
  TStreamedTransfer(xcb_connection_t* connection, const xcb_selection_request_event_t& request,
                    xcb_atom_t incr, QObject* receiver)
      : transfer(connection, request, incr),
        outlet(std::make_shared<TWorkerOutlet>([receiver](std::function<void()> call) {
          QMetaObject::invokeMethod(receiver, std::move(call), Qt::QueuedConnection);
        })) {}
  ~TStreamedTransfer() { outlet->Close(); }
  TStreamedTransfer(const TStreamedTransfer&) = delete;
  TStreamedTransfer& operator=(const TStreamedTransfer&) = delete;

  TIncrementalTransfer transfer;
  TClock::time_point lastMoved = TClock::now();
  std::shared_ptr<TWorkerOutlet> outlet;  // shared with the encoder's thread
};

TStreamedPngPaste::TStreamedPngPaste(TPendingEncoding pending) : pending_(std::move(pending)) {
  if (qGuiApp == nullptr) return;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->connection() == nullptr) return;
  xcb_connection_t* connection = x11->connection();
  try {
    atoms_.reset(new TAtoms{connection, InternAtom(connection, "CLIPBOARD"),
                            InternAtom(connection, "image/png"), InternAtom(connection, "INCR")});
  } catch (const std::exception&) {
    return;  // Qt's clipboard serves every paste
  }
  stalled_.setInterval(1000);
  connect(&stalled_, &QTimer::timeout, this, &TStreamedPngPaste::DropStalled);
  QCoreApplication::instance()->installNativeEventFilter(this);
}

TStreamedPngPaste::~TStreamedPngPaste() {
  if (atoms_) QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool TStreamedPngPaste::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (!atoms_ || eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  switch (event->response_type & 0x7f) {
    case XCB_SELECTION_REQUEST:
      return Requested(event);
    case XCB_PROPERTY_NOTIFY:
    case XCB_DESTROY_NOTIFY: {
      for (auto it = transfers_.begin(); it != transfers_.end(); ++it) {
        if (!it->second->transfer.Handle(*event)) continue;
        it->second->lastMoved = TClock::now();
        if (it->second->transfer.Done()) transfers_.erase(it);
        break;
      }
      return false;  // Qt watches these events too
    }
    default:
      return false;
  }
}

// Takes a request for the clipboard's picture as PNG that is not encoded
// yet; a request by an old program without a property of its own, one
// while the program ends, and every other stays Qt's.
bool TStreamedPngPaste::Requested(const void* message) {
  const auto& request = *static_cast<const xcb_selection_request_event_t*>(message);
  if (request.selection != atoms_->clipboard || request.target != atoms_->png ||
      request.property == XCB_NONE || QCoreApplication::closingDown())
    return false;
  TStreamedEncoding encoding = pending_();
  if (!encoding) return false;

  const std::uint64_t id = next_++;
  auto streamed =
      std::make_unique<TStreamedTransfer>(atoms_->connection, request, atoms_->incr, this);
  if (streamed->transfer.Done()) return true;  // the requestor is gone already
  // The thread touches nothing of this object's but through the outlet: it
  // may outlive the transfer and this object, and ends at its next piece.
  std::thread([this, id, outlet = streamed->outlet, encode = std::move(encoding)] {
    QByteArray piece;
    const auto send = [&] {
      if (!outlet->Post([this, id, piece] { Append(id, piece); })) throw TTransferGone();
      piece.clear();
    };
    try {
      encode([&](const char* data, std::size_t size) {
        piece.append(data, static_cast<qsizetype>(size));
        if (static_cast<std::size_t>(piece.size()) >= kPieceBytes) send();
      });
      send();
    } catch (const TTransferGone&) {
      return;  // a stalled paste, or the program ending: nobody to send to
    } catch (const std::exception&) {
      // A failed encoding ends the transfer short: the pasting program
      // finds no PNG file in what it got and says so.
    }
    outlet->Post([this, id] { End(id); });
  }).detach();
  transfers_.emplace(id, std::move(streamed));
  stalled_.start();
  return true;
}

void TStreamedPngPaste::Append(std::uint64_t id, const QByteArray& piece) {
  const auto it = transfers_.find(id);
  if (it == transfers_.end()) return;
  it->second->lastMoved = TClock::now();
  it->second->transfer.Append(piece.constData(), static_cast<std::size_t>(piece.size()));
  if (it->second->transfer.Done()) transfers_.erase(it);
}

void TStreamedPngPaste::End(std::uint64_t id) {
  const auto it = transfers_.find(id);
  if (it == transfers_.end()) return;
  it->second->transfer.End();
  if (it->second->transfer.Done()) transfers_.erase(it);
}

void TStreamedPngPaste::DropStalled() {
  const TClock::time_point now = TClock::now();
  std::erase_if(transfers_, [&](const auto& t) { return now - t.second->lastMoved > kStalled; });
  if (transfers_.empty()) stalled_.stop();
}

}  // namespace kapto
