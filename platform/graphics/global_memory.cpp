#include "platform/graphics/global_memory.h"

#include <new>

#include "platform/graphics/errors.h"

namespace kapto {

TGlobalMemory::TGlobalMemory(std::size_t size) : size_(size) {
  block_.reset(new (std::nothrow) unsigned char[size == 0 ? 1 : size]);
  if (!block_) throw EOutOfResources("Out of memory");
}

TGlobalMemory::~TGlobalMemory() = default;

void* TGlobalMemory::Lock() {
  ++locks_;
  return block_.get();
}

bool TGlobalMemory::Unlock() {
  if (locks_ > 0) --locks_;
  return locks_ > 0;
}

}  // namespace kapto
