#include "platform/graphics/stream.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace kapto {
namespace {

// More pieces than one system call takes, some of them empty: a file and a
// memory stream store the same bytes in order.
TEST(WriteGather, StoresEveryPieceInOrderBeyondOneSystemCall) {
  std::vector<std::vector<std::uint8_t>> data;
  for (int i = 0; i < 3000; ++i)
    data.emplace_back(static_cast<std::size_t>(i % 7), static_cast<std::uint8_t>(i));
  std::vector<std::span<const std::uint8_t>> pieces(data.begin(), data.end());
  std::vector<std::uint8_t> expected;
  for (const auto& piece : data) expected.insert(expected.end(), piece.begin(), piece.end());

  TMemoryStream memory;
  memory.WriteGatherBuffer(pieces);
  EXPECT_EQ(memory.Data(), expected);

  const auto path = std::filesystem::temp_directory_path() /
                    ("kapto-gather-" + std::to_string(::getpid()));
  {
    TFileStream file(path.string(), TFileMode::fmCreate);
    file.WriteGatherBuffer(pieces);
  }
  std::ifstream in(path, std::ios::binary);
  EXPECT_EQ(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {}), expected);
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace kapto
