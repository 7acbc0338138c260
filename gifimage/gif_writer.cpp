// SPDX-License-Identifier: GPL-3.0-or-later
#include "gifimage/gif_writer.h"

#include <algorithm>
#include <cstring>

#include "gifimage/gif_messages.h"
#include "platform/graphics/errors.h"

namespace kapto {

namespace {
// Collects bytes behind a reserved size byte and sends them to the target as GIF sub-blocks. fill_
// counts that size byte, so fill_ - 1 is the amount of data, and pending_ tells Finish() and the
// destructor whether any is left. The base stream's operations all throw; the writer replaces
// Write().
[[noreturn]] void InvalidOperation() {
  throw EPlatformError(gif_messages::kInvalidStreamOperation);
}
}  // namespace

std::size_t TGIFStream::Read(void*, std::size_t) {
  InvalidOperation();
}
std::size_t TGIFStream::Write(const void*, std::size_t) {
  InvalidOperation();
}
std::int64_t TGIFStream::Position() const {
  InvalidOperation();
}
void TGIFStream::SetPosition(std::int64_t) {
  InvalidOperation();
}
std::int64_t TGIFStream::Size() const {
  InvalidOperation();
}

TGIFWriter::~TGIFWriter() {
  if (!pending_) return;
  try {
    FlushBlock();
  } catch (...) {
  }
}

std::size_t TGIFWriter::Write(const void* buffer, std::size_t count) {
  const auto* bytes = static_cast<const std::uint8_t*>(buffer);
  std::size_t left = count;
  while (left > 0) {
    // Writing 300 bytes to an empty buffer sends one block of 255 and keeps 45.
    const std::size_t n = std::min<std::size_t>(left, kBufferSize - fill_);
    std::memcpy(buffer_ + fill_, bytes, n);
    fill_ += static_cast<int>(n);
    bytes += n;
    left -= n;
    if (fill_ == kBufferSize) FlushBlock();
  }
  pending_ = fill_ > 1;  // a flush midway must not drop the rest
  return count;
}

void TGIFWriter::FlushBlock() {
  // A block of size 0 is the GIF terminator, so an empty buffer must not be written.
  if (fill_ <= 1) return;
  buffer_[0] = static_cast<std::uint8_t>(fill_ - 1);
  target_.WriteBuffer(buffer_, static_cast<std::size_t>(fill_));
  fill_ = 1;
  pending_ = false;
}

}  // namespace kapto
