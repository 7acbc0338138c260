// SPDX-License-Identifier: GPL-3.0-or-later
// A moveable global memory block: allocated, locked for its address,
// unlocked, and freed with the object.
#pragma once

#include <cstddef>

#include "platform/graphics/pixel_buffer.h"

namespace kapto {

class TGlobalMemory {
 public:
  // GlobalAlloc(GMEM_MOVEABLE, size); raises EOutOfResources when it cannot.
  // The block reads as zero.
  explicit TGlobalMemory(std::size_t size);
  TGlobalMemory(const TGlobalMemory&) = delete;
  TGlobalMemory& operator=(const TGlobalMemory&) = delete;

  void* Lock();   // GlobalLock: the block's address while locked
  bool Unlock();  // GlobalUnlock: true while other locks remain
  std::size_t Size() const { return block_.size(); }
  int LockCount() const { return locks_; }
  // GlobalReAlloc to a smaller size: the block keeps its address and its
  // first `size` bytes, and whole pages past them go back to the system.
  void Shrink(std::size_t size) { block_.Shrink(size); }

 private:
  TPixelBuffer block_;
  int locks_ = 0;
};

}  // namespace kapto
