// SPDX-License-Identifier: GPL-3.0-or-later
// The memory behind a bitmap's pixels. Fresh buffers read as zero without a
// clearing pass: large ones come straight from the system (and ask for huge
// pages, so a screen-sized picture costs a few page faults, not thousands).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace kapto {

class TPixelBuffer {
 public:
  TPixelBuffer() = default;
  // Raises EOutOfResources when the memory cannot be had.
  explicit TPixelBuffer(std::size_t size);
  ~TPixelBuffer();
  TPixelBuffer(const TPixelBuffer& other);
  TPixelBuffer& operator=(const TPixelBuffer& other);
  TPixelBuffer(TPixelBuffer&& other) noexcept;
  TPixelBuffer& operator=(TPixelBuffer&& other) noexcept;

  std::uint8_t* data() { return data_; }
  const std::uint8_t* data() const { return data_; }
  std::size_t size() const { return size_; }
  // Uses fewer of the bytes already held (an in-place conversion that shrinks)
  // and returns the unused whole pages of a mapped buffer to the system.
  void Shrink(std::size_t size);

  std::span<std::uint8_t> Span() { return {data_, size_}; }
  std::span<const std::uint8_t> Span() const { return {data_, size_}; }

 private:
  void Release() noexcept;
  std::uint8_t* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t mapped_ = 0;  // bytes mapped from the system, 0 when from the heap
};

}  // namespace kapto
