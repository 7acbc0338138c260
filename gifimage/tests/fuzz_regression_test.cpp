// SPDX-License-Identifier: GPL-3.0-or-later
// Replays the inputs that once made the save fuzzer fail.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "gifimage/fuzz/save_case.h"

namespace kapto::fuzz {
namespace {

TEST(SaveFuzzRegressions, EveryKeptInputSavesOrFailsWithGIFException) {
  int replayed = 0;
  for (const auto& entry : std::filesystem::directory_iterator(KAPTO_FUZZ_REGRESSIONS)) {
    std::ifstream file(entry.path(), std::ios::binary);
    const std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(file)),
                                         std::istreambuf_iterator<char>());
    EXPECT_NO_THROW(RunSaveCase(data.data(), data.size())) << entry.path();
    ++replayed;
  }
  EXPECT_GT(replayed, 0);
}

}  // namespace
}  // namespace kapto::fuzz
