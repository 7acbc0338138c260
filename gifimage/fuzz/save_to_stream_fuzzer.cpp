// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer entry: every failure of saving must be a GIFException, and what
// is saved must decode to the pixels that were put in.
#include <cstddef>
#include <cstdint>

#include "save_case.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kapto::fuzz::RunSaveCase(data, size);  // anything else escapes and is reported
  return 0;
}
