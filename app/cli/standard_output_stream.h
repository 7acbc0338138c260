// SPDX-License-Identifier: GPL-3.0-or-later
// A write-only stream over the process's standard output, for pictures
// written to a pipe (`--output -`).
#pragma once

#include "platform/graphics/stream.h"

namespace kapto {

class TStandardOutputStream final : public TStream {
 public:
  // Stores what the system takes, retrying interrupted and partial writes;
  // a failed write stores less, and WriteBuffer then raises.
  std::size_t Write(const void* buffer, std::size_t count) override;
  // Reading and seeking raise EStreamError: a pipe has no positions.
  std::size_t Read(void* buffer, std::size_t count) override;
  std::int64_t Position() const override { return written_; }
  void SetPosition(std::int64_t position) override;
  std::int64_t Size() const override { return written_; }

 private:
  std::int64_t written_ = 0;
};

}  // namespace kapto
