// SPDX-License-Identifier: GPL-3.0-or-later
// TFileDescriptor: the one owner of a POSIX file descriptor, closed when it
// goes. Movable, so that a descriptor handed over (a paste's pipe, a
// picture's memory file) keeps a single owner on its way. POSIX only: a
// port to another system brings its own owner of its handles. It lives
// beside the file streams, which hold theirs in it.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <utility>

namespace kapto {

class TFileDescriptor {
 public:
  explicit TFileDescriptor(int fd = -1) noexcept : fd_(fd) {}
  ~TFileDescriptor() { Reset(); }
  TFileDescriptor(TFileDescriptor&& other) noexcept : fd_(other.Release()) {}
  TFileDescriptor& operator=(TFileDescriptor&& other) noexcept {
    if (this != &other) {
      Reset();
      fd_ = other.Release();
    }
    return *this;
  }
  TFileDescriptor(const TFileDescriptor&) = delete;
  TFileDescriptor& operator=(const TFileDescriptor&) = delete;

  // -1 when it holds none.
  int Get() const noexcept { return fd_; }

  // Gives the descriptor up unclosed to a caller that closes it itself.
  int Release() noexcept { return std::exchange(fd_, -1); }

  // Closes it now and says what the system said: 0, or the error number of
  // a close that failed (a file's last writes may not have been stored).
  // The descriptor is gone either way; holding none, it closes nothing.
  int Close() noexcept {
    const int fd = Release();
    return fd < 0 || ::close(fd) == 0 ? 0 : errno;
  }

  // Closes it now, for a descriptor whose close can lose nothing: a pipe's
  // reader sees the end at once. A close's error is not reported, and
  // errno is kept for the caller's own message.
  void Reset() noexcept {
    const int error = errno;
    Close();
    errno = error;
  }

 private:
  int fd_;
};

}  // namespace kapto
