// SPDX-License-Identifier: GPL-3.0-or-later
// TGIFStream and TGIFWriter: cut a byte stream into GIF data sub-blocks.
//
// The target sees one WriteBuffer per sub-block: a size byte and up to 255
// data bytes. The streams are write-only; reading or seeking them fails.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/graphics/stream.h"

namespace kapto {

class TGIFStream : public TStream {
 public:
  explicit TGIFStream(TStream& target) : target_(target) {}

  std::size_t Read(void* buffer, std::size_t count) override;
  std::size_t Write(const void* buffer, std::size_t count) override;
  std::int64_t Position() const override;
  void SetPosition(std::int64_t position) override;
  std::int64_t Size() const override;

 protected:
  static constexpr int kBufferSize = 256;

  TStream& target_;
  std::uint8_t buffer_[kBufferSize];  // byte 0 is the sub-block's size
  int fill_ = 1;                      // bytes in use, counting the size byte
};

class TGIFWriter final : public TGIFStream {
 public:
  using TGIFStream::TGIFStream;
  // Writes what is still buffered as a last, short sub-block. A destructor
  // cannot report a failing write, so the encoder calls Finish() on its
  // normal path and leaves only the unwinding case to the destructor.
  ~TGIFWriter() override;

  void Finish() {
    if (pending_) FlushBlock();
  }

  std::size_t Write(const void* buffer, std::size_t count) override;

  void WriteByte(std::uint8_t value) {
    pending_ = true;
    buffer_[fill_++] = value;
    if (fill_ == kBufferSize) FlushBlock();
  }

  void FlushBlock();

 private:
  bool pending_ = false;
};

}  // namespace kapto
