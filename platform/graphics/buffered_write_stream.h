// SPDX-License-Identifier: GPL-3.0-or-later
// A write-only stream that gathers small writes and hands them on to its
// target in large pieces: a writer that emits many small blocks (GIF's
// sub-blocks are at most 256 bytes) then costs a few system calls instead
// of one per block.
//
// Flush() must be called on the normal path: it raises "Stream write error"
// when the target takes fewer bytes. Destroying the stream without it drops
// what is still gathered, as an abandoned save should; no write is ever
// reported from a destructor.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/graphics/stream.h"

namespace kapto {

class TBufferedWriteStream final : public TStream {
 public:
  static constexpr std::size_t kCapacity = 64 * 1024;

  explicit TBufferedWriteStream(TStream& target);

  // Hands everything gathered to the target.
  void Flush();

  // Reading fails (answers 0); writes go to the end of what was written.
  std::size_t Read(void* buffer, std::size_t count) override;
  std::size_t Write(const void* buffer, std::size_t count) override;
  std::int64_t Position() const override;
  // Flushes, then moves the target.
  void SetPosition(std::int64_t position) override;
  std::int64_t Size() const override;
  // The target's: the bytes that came short were written there.
  EStreamError WriteError() const override;

 private:
  TStream& target_;
  std::unique_ptr<std::uint8_t[]> buffer_;
  std::size_t fill_ = 0;
};

}  // namespace kapto
