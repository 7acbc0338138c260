// A moveable global memory block: allocated, locked for its address,
// unlocked, and freed with the object.
#pragma once

#include <cstddef>
#include <memory>

namespace kapto {

class TGlobalMemory {
 public:
  // GlobalAlloc(GMEM_MOVEABLE, size); raises EOutOfResources when it cannot.
  explicit TGlobalMemory(std::size_t size);
  ~TGlobalMemory();
  TGlobalMemory(const TGlobalMemory&) = delete;
  TGlobalMemory& operator=(const TGlobalMemory&) = delete;

  void* Lock();    // GlobalLock: the block's address while locked
  bool Unlock();   // GlobalUnlock: true while other locks remain
  std::size_t Size() const { return size_; }
  int LockCount() const { return locks_; }

 private:
  std::unique_ptr<unsigned char[]> block_;
  std::size_t size_ = 0;
  int locks_ = 0;
};

}  // namespace kapto
