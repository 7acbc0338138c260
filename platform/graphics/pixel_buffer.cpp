// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/graphics/pixel_buffer.h"

#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/graphics/errors.h"

#if defined(__linux__)
#include <sys/mman.h>
#define KAPTO_MAP_PIXELS 1
#endif

namespace kapto {

namespace {
// Buffers from this size up are mapped on their own.
constexpr std::size_t kMapThreshold = std::size_t{1} << 20;
constexpr std::size_t kHugePage = std::size_t{2} << 20;
}  // namespace

TPixelBuffer::TPixelBuffer(std::size_t size) : size_(size) {
  if (size == 0) return;
#ifdef KAPTO_MAP_PIXELS
  if (size >= kMapThreshold) {
    const std::size_t length = (size + kHugePage - 1) / kHugePage * kHugePage;
    void* p = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw EOutOfResources("Out of system resources");
#ifdef MADV_HUGEPAGE
    ::madvise(p, length, MADV_HUGEPAGE);
#endif
    data_ = static_cast<std::uint8_t*>(p);
    mapped_ = length;
    return;
  }
#endif
  data_ = static_cast<std::uint8_t*>(std::calloc(size, 1));
  if (data_ == nullptr) throw EOutOfResources("Out of system resources");
}

TPixelBuffer::~TPixelBuffer() {
  Release();
}

void TPixelBuffer::Release() noexcept {
  if (data_ == nullptr) return;
#ifdef KAPTO_MAP_PIXELS
  if (mapped_ != 0) {
    ::munmap(data_, mapped_);
  } else
#endif
  {
    std::free(data_);
  }
  data_ = nullptr;
  size_ = mapped_ = 0;
}

TPixelBuffer::TPixelBuffer(const TPixelBuffer& other) : TPixelBuffer(other.size_) {
  if (size_ != 0) std::memcpy(data_, other.data_, size_);
}

TPixelBuffer& TPixelBuffer::operator=(const TPixelBuffer& other) {
  if (this != &other) *this = TPixelBuffer(other);
  return *this;
}

TPixelBuffer::TPixelBuffer(TPixelBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      mapped_(std::exchange(other.mapped_, 0)) {}

TPixelBuffer& TPixelBuffer::operator=(TPixelBuffer&& other) noexcept {
  if (this != &other) {
    Release();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    mapped_ = std::exchange(other.mapped_, 0);
  }
  return *this;
}

void TPixelBuffer::Shrink(std::size_t size) {
  if (size >= size_) return;
  size_ = size;
#ifdef KAPTO_MAP_PIXELS
  // Whole huge pages past the new end go back to the system now: the next
  // large buffer (a conversion's output, typically) then reuses memory that
  // is already backed instead of faulting in fresh pages.
  const std::size_t kept = (size + kHugePage - 1) / kHugePage * kHugePage;
  if (mapped_ != 0 && kept != 0 && kept < mapped_ && ::munmap(data_ + kept, mapped_ - kept) == 0)
    mapped_ = kept;
#endif
}

}  // namespace kapto
