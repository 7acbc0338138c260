// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/memory/memory_window_system.h"

#include "platform/graphics/errors.h"

namespace kapto {

// Keeps window rectangles under handles counted up from 1, so 0 can mean no window, and opens
// contexts over them on the shared screen.
HWND TMemoryWindowSystem::AddWindow(const TRect& outer) {
  windows_[next_] = outer;
  return next_++;
}

std::unique_ptr<TDC> TMemoryWindowSystem::GetWindowDC(HWND window) {
  auto found = windows_.find(window);
  if (found == windows_.end()) throw EPlatformError("The window is gone");
  return screen_.GetAreaDC(found->second);
}

}  // namespace kapto
