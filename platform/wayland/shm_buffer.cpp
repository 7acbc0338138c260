// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wayland/shm_buffer.h"

#include <sys/mman.h>
#include <unistd.h>

#include "platform/graphics/errors.h"
#include "platform/graphics/file_descriptor.h"
#include "platform/wayland/wayland_connection.h"

namespace kapto {

// Shares an anonymous memory file with the compositor and maps it here, so that what the
// compositor writes through Buffer() can be read through Row().
TShmBuffer::TShmBuffer(wl_shm* shm, std::uint32_t format, int width, int height, int stride)
    : stride_(static_cast<std::size_t>(stride)),
      size_(static_cast<std::size_t>(stride) * static_cast<std::size_t>(height)) {
  if (width <= 0 || height <= 0 || stride < width)
    throw EPlatformError("The Wayland compositor offered a picture of no size");
  TFileDescriptor fd(memfd_create("kapto-screen", MFD_CLOEXEC));
  if (fd.Get() < 0 || ftruncate(fd.Get(), static_cast<off_t>(size_)) != 0)
    throw EOutOfResources("Out of system resources");
  void* data = mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_SHARED, fd.Get(), 0);
  if (data == MAP_FAILED) throw EOutOfResources("Out of system resources");
  data_ = static_cast<std::uint8_t*>(data);
  // Needed only to create the buffer: the compositor keeps the memory for as long as the buffer
  // exists, and the mapping here outlives the closed descriptor.
  TWaylandObject<wl_shm_pool, wl_shm_pool_destroy> pool(
      wl_shm_create_pool(shm, fd.Get(), static_cast<std::int32_t>(size_)));
  buffer_ = wl_shm_pool_create_buffer(pool.get(), 0, width, height, stride, format);
}

TShmBuffer::~TShmBuffer() {
  // The compositor's handle goes before the memory behind it.
  wl_buffer_destroy(buffer_);
  munmap(data_, size_);
}

}  // namespace kapto
