// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/graphics/global_memory.h"

#include "platform/graphics/errors.h"

namespace kapto {

namespace {

// Provides a zeroed block that is locked for its address. Locks are only counted: the address is
// the same at every lock, and a request for zero bytes still allocates one.
TPixelBuffer Allocate(std::size_t size) {
  try {
    return TPixelBuffer(size == 0 ? 1 : size);
  } catch (const EOutOfResources&) {
    throw EOutOfResources("Out of memory");
  }
}

}  // namespace

TGlobalMemory::TGlobalMemory(std::size_t size) : block_(Allocate(size)) {}

void* TGlobalMemory::Lock() {
  ++locks_;
  return block_.data();
}

bool TGlobalMemory::Unlock() {
  // An Unlock() without a Lock() leaves the count at 0.
  if (locks_ > 0) --locks_;
  return locks_ > 0;
}

}  // namespace kapto
