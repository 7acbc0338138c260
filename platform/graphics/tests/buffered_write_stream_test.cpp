// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/graphics/buffered_write_stream.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "platform/graphics/errors.h"
#include "platform/graphics/tests/fixtures.h"

namespace kapto {
namespace {

constexpr std::size_t kCapacity = TBufferedWriteStream::kCapacity;

// Writes of every size around the capacity arrive whole and in order, and
// the position counts what is gathered.
TEST(BufferedWriteStream, PassesEveryByteOnInOrder) {
  struct TCase {
    const char* name;
    std::vector<std::size_t> writes;
  };
  const TCase cases[] = {
      {"small writes", {1, 255, 256, 7, 0, 3}},
      {"filling it exactly", {kCapacity - 10, 10, 5}},
      {"crossing the capacity", {kCapacity - 3, 256, kCapacity - 1, 2}},
      {"larger than the capacity", {5, kCapacity, 3 * kCapacity + 1, 9}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TMemoryStream target;
    std::vector<std::uint8_t> expected;
    {
      TBufferedWriteStream gathered(target);
      for (const std::size_t size : c.writes) {
        std::vector<std::uint8_t> piece(size);
        for (std::size_t i = 0; i < size; ++i)
          piece[i] = static_cast<std::uint8_t>((expected.size() + i) * 7 / 3);
        gathered.WriteBuffer(piece.data(), piece.size());
        expected.insert(expected.end(), piece.begin(), piece.end());
        EXPECT_EQ(gathered.Position(), static_cast<std::int64_t>(expected.size()));
      }
      gathered.Flush();
    }
    EXPECT_EQ(target.Data(), expected);
  }
}

// A target that fills up: the flush that meets it raises the stream error,
// whether the bytes were gathered or passed straight through.
TEST(BufferedWriteStream, AShortWriteRaisesTheStreamError) {
  for (const std::size_t size : {std::size_t{100}, kCapacity + 100}) {
    SCOPED_TRACE(std::to_string(size) + " bytes");
    testing::TFailingStream target(50);
    target.errorNumber = ENOSPC;
    const std::vector<std::uint8_t> bytes(size, 0xAB);
    TBufferedWriteStream gathered(target);
    try {
      gathered.WriteBuffer(bytes.data(), bytes.size());
      gathered.Flush();
      ADD_FAILURE() << "no error";
    } catch (const EStreamError& error) {
      // The target's own error, with what the target knows of why.
      EXPECT_STREQ(error.what(), "Stream write error\nfailing-stream: No space left on device");
    }
    EXPECT_EQ(target.data.size(), 50u);
  }
}

}  // namespace
}  // namespace kapto
