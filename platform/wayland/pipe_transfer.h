// SPDX-License-Identifier: GPL-3.0-or-later
// Bytes written to a file descriptor that a reader drains at its own pace:
// a paste's pipe. Each step writes what the descriptor takes without
// blocking, so one slow reader holds up neither the other pastes nor the
// compositor's events. A reader that leaves before the end (EPIPE) ends the
// transfer and nothing else: the process is not killed by SIGPIPE.
#pragma once

#include <QByteArray>

#include "platform/graphics/file_descriptor.h"

namespace kapto {

class TPipeTransfer {
 public:
  enum class TState {
    Writing,     // more to write once the descriptor takes it (POLLOUT)
    Done,        // every byte written
    ReaderGone,  // the reader closed its end before the last byte
    Failed,      // another write error
  };

  // Takes `fd` (closed with the transfer) and makes it non-blocking.
  TPipeTransfer(TFileDescriptor fd, QByteArray bytes);
  TPipeTransfer(const TPipeTransfer&) = delete;
  TPipeTransfer& operator=(const TPipeTransfer&) = delete;

  int Fd() const { return fd_.Get(); }
  TState State() const { return state_; }

  // Writes until the descriptor takes no more (EAGAIN) or the bytes are
  // written; the new state. Once it is not Writing, the descriptor is closed
  // (the reader sees the end) and further steps change nothing.
  TState Step();

 private:
  TFileDescriptor fd_;
  QByteArray bytes_;
  qsizetype written_ = 0;
  TState state_ = TState::Writing;
};

}  // namespace kapto
