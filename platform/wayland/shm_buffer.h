// SPDX-License-Identifier: GPL-3.0-or-later
// The transfer buffer of one screen copy: shared memory the compositor
// writes a picture into (wl_shm), unmapped and closed when destroyed.
#pragma once

#include <wayland-client.h>

#include <cstddef>
#include <cstdint>

namespace kapto {

class TShmBuffer {
 public:
  // A buffer of `height` rows of `stride` bytes in wl_shm `format`; raises
  // EPlatformError when the memory cannot be had.
  TShmBuffer(wl_shm* shm, std::uint32_t format, int width, int height, int stride);
  ~TShmBuffer();
  TShmBuffer(const TShmBuffer&) = delete;
  TShmBuffer& operator=(const TShmBuffer&) = delete;

  wl_buffer* Buffer() const { return buffer_; }
  const std::uint8_t* Row(int row) const { return data_ + static_cast<std::size_t>(row) * stride_; }

 private:
  std::size_t stride_;
  std::size_t size_;
  std::uint8_t* data_ = nullptr;
  wl_buffer* buffer_ = nullptr;
};

}  // namespace kapto
