// SPDX-License-Identifier: GPL-3.0-or-later
// A System V shared memory segment attached both here and in the X server
// (MIT-SHM), detached from both and removed when destroyed.
#pragma once

#include <xcb/shm.h>

#include <cstddef>
#include <cstdint>

namespace kapto {

class TShmSegment {
 public:
  // Raises EPlatformError when the segment cannot be made or the server
  // cannot attach it (for instance a server on another machine).
  TShmSegment(xcb_connection_t* connection, std::size_t size);
  ~TShmSegment();
  TShmSegment(const TShmSegment&) = delete;
  TShmSegment& operator=(const TShmSegment&) = delete;

  xcb_shm_seg_t Id() const { return seg_; }
  std::size_t Size() const { return size_; }
  const std::uint8_t* Data() const { return data_; }

 private:
  xcb_connection_t* connection_;
  std::size_t size_;
  int shmid_ = -1;
  std::uint8_t* data_ = nullptr;
  xcb_shm_seg_t seg_ = 0;
  bool attached_ = false;
};

}  // namespace kapto
