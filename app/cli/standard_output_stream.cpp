// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/standard_output_stream.h"

#include <unistd.h>

#include <cerrno>

#include "platform/graphics/errors.h"

namespace kapto {

std::size_t TStandardOutputStream::Write(const void* buffer, std::size_t count) {
  const auto* bytes = static_cast<const std::uint8_t*>(buffer);
  std::size_t done = 0;
  while (done < count) {
    const ssize_t n = ::write(STDOUT_FILENO, bytes + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    // Also stops on a zero return, which would otherwise loop forever; the caller sees the short
    // count.
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  // Counts only the bytes taken, so Position and Size stay right after a failed write.
  written_ += static_cast<std::int64_t>(done);
  return done;
}

std::size_t TStandardOutputStream::Read(void*, std::size_t) {
  throw EStreamError("Stream read error");
}

void TStandardOutputStream::SetPosition(std::int64_t position) {
  // Moving to the current position is no move, so it passes.
  if (position != written_) throw EStreamError("Stream write error");
}

}  // namespace kapto
