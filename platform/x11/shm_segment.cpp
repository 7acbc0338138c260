// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11/shm_segment.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include "platform/graphics/errors.h"
#include "platform/x11/xcb_connection.h"

namespace kapto {

TShmSegment::TShmSegment(xcb_connection_t* connection, std::size_t size)
    : connection_(connection), size_(size) {
  shmid_ = shmget(IPC_PRIVATE, size, IPC_CREAT | 0600);
  if (shmid_ < 0) throw EPlatformError("Cannot make a shared memory segment");
  // Attached read-only on this side: the server fills the segment and we only read it.
  void* address = shmat(shmid_, nullptr, SHM_RDONLY);
  if (address == reinterpret_cast<void*>(-1)) {
    shmctl(shmid_, IPC_RMID, nullptr);
    throw EPlatformError("Cannot attach a shared memory segment");
  }
  data_ = static_cast<std::uint8_t*>(address);
  seg_ = xcb_generate_id(connection_);
  try {
    // The server must have attached before the segment is marked for removal below, so this
    // request is checked rather than just sent.
    CheckRequest(connection_,
                 xcb_shm_attach_checked(connection_, seg_, static_cast<std::uint32_t>(shmid_), 0),
                 "The X server cannot share memory");
    attached_ = true;
  } catch (...) {
    // A constructor that throws gets no destructor call, so the mapping and the segment are
    // released by hand.
    shmdt(data_);
    shmctl(shmid_, IPC_RMID, nullptr);
    throw;
  }
  // Removed now, freed when both sides have detached, also after a crash.
  shmctl(shmid_, IPC_RMID, nullptr);
}

TShmSegment::~TShmSegment() {
  if (attached_) {
    xcb_shm_detach(connection_, seg_);
    // Without the flush the detach could wait in the output buffer, and the server would hold the
    // memory until then.
    xcb_flush(connection_);
  }
  shmdt(data_);
}

}  // namespace kapto
