// SPDX-License-Identifier: GPL-3.0-or-later
// TFileDescriptor: the one owner of a file descriptor, closed when it goes.
// Movable, so that a descriptor handed over (a paste's pipe, a picture's
// memory file) keeps a single owner on its way.
#pragma once

#include <unistd.h>

#include <utility>

namespace kapto {

class TFileDescriptor {
 public:
  explicit TFileDescriptor(int fd = -1) noexcept : fd_(fd) {}
  ~TFileDescriptor() { Reset(); }
  TFileDescriptor(TFileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  TFileDescriptor& operator=(TFileDescriptor&& other) noexcept {
    if (this != &other) {
      Reset();
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }
  TFileDescriptor(const TFileDescriptor&) = delete;
  TFileDescriptor& operator=(const TFileDescriptor&) = delete;

  // -1 when it holds none.
  int Get() const noexcept { return fd_; }

  // Closes it now: a pipe's reader sees the end at once. A close's error is
  // not reported: nothing was written through these descriptors that a
  // close could still lose (pipes and sockets are written through, a
  // memory file is mapped).
  void Reset() noexcept {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

}  // namespace kapto
