// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/graphics/buffered_write_stream.h"

#include <algorithm>
#include <cstring>

namespace kapto {

// Gathers small writes in one buffer and passes them to the target when it fills, on Flush, or
// before a large write or a move, which keeps the bytes in order. Position adds the gathered bytes
// to the target's own position, so callers see their writes as done.
TBufferedWriteStream::TBufferedWriteStream(TStream& target)
    : target_(target), buffer_(new std::uint8_t[kCapacity]) {}

void TBufferedWriteStream::Flush() {
  const std::size_t count = fill_;
  fill_ = 0;  // after a failure the gathered bytes are gone, not written twice
  if (count > 0) target_.WriteBuffer(buffer_.get(), count);
}

std::size_t TBufferedWriteStream::Read(void*, std::size_t) {
  return 0;
}

std::size_t TBufferedWriteStream::Write(const void* buffer, std::size_t count) {
  const auto* bytes = static_cast<const std::uint8_t*>(buffer);
  if (count >= kCapacity) {  // large writes go straight through, in order
    Flush();
    return target_.Write(bytes, count);
  }
  // With 65000 bytes gathered, a write of 1000 puts 536 into the buffer, flushes the full 65536
  // and keeps the other 464.
  const std::size_t first = std::min(count, kCapacity - fill_);
  std::memcpy(buffer_.get() + fill_, bytes, first);
  fill_ += first;
  if (fill_ == kCapacity) {
    Flush();
    std::memcpy(buffer_.get(), bytes + first, count - first);
    fill_ = count - first;
  }
  return count;
}

std::int64_t TBufferedWriteStream::Position() const {
  return target_.Position() + static_cast<std::int64_t>(fill_);
}

void TBufferedWriteStream::SetPosition(std::int64_t position) {
  Flush();
  target_.SetPosition(position);
}

EStreamError TBufferedWriteStream::WriteError() const {
  return target_.WriteError();
}

std::int64_t TBufferedWriteStream::Size() const {
  return std::max(target_.Size(), Position());
}

}  // namespace kapto
