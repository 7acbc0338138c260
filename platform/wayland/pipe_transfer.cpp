// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wayland/pipe_transfer.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <utility>

namespace kapto {
namespace {

// write(), with the SIGPIPE a reader that left raises taken back: the
// signal is blocked for the call and a pending one consumed, so the caller
// sees EPIPE and the process's handling of SIGPIPE stays as it was.
ssize_t WriteWithoutSigpipe(int fd, const char* data, std::size_t size) {
  sigset_t pipe;
  sigset_t before;
  sigemptyset(&pipe);
  sigaddset(&pipe, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe, &before);
  ssize_t n;
  do {
    n = ::write(fd, data, size);
  } while (n < 0 && errno == EINTR);
  const int error = errno;
  if (n < 0 && error == EPIPE && !sigismember(&before, SIGPIPE)) {
    const timespec now{};
    while (sigtimedwait(&pipe, nullptr, &now) < 0 && errno == EINTR) {
    }
  }
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  errno = error;
  return n;
}

}  // namespace

TPipeTransfer::TPipeTransfer(TFileDescriptor fd, QByteArray bytes)
    : fd_(std::move(fd)), bytes_(std::move(bytes)) {
  const int flags = ::fcntl(fd_.Get(), F_GETFL);
  if (flags < 0 || ::fcntl(fd_.Get(), F_SETFL, flags | O_NONBLOCK) < 0) {
    state_ = TState::Failed;
    fd_.Reset();
  }
}

TPipeTransfer::TState TPipeTransfer::Step() {
  while (state_ == TState::Writing) {
    if (written_ == bytes_.size()) {
      state_ = TState::Done;
      break;
    }
    const ssize_t n = WriteWithoutSigpipe(fd_.Get(), bytes_.constData() + written_,
                                          static_cast<std::size_t>(bytes_.size() - written_));
    if (n >= 0) {
      written_ += n;
    } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
      return state_;
    } else {
      state_ = errno == EPIPE ? TState::ReaderGone : TState::Failed;
    }
  }
  fd_.Reset();
  bytes_ = QByteArray();
  return state_;
}

}  // namespace kapto
