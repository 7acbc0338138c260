// SPDX-License-Identifier: GPL-3.0-or-later
// The screen held still while the user picks a region of it: a server-side
// copy of the root taken at one moment, and a window above every other one
// that shows that copy dimmed. The X server does both itself, so the frozen
// screen is up before the program's toolkit has loaded; the region overlay
// then draws over it from the same copy.
#pragma once

#include <xcb/xcb.h>

namespace kapto {

class TFrozenRoot {
 public:
  // Copies the root of `screen` and covers it. Raises EPlatformError when
  // the server refuses; the screen is then left as it was.
  TFrozenRoot(xcb_connection_t* connection, const xcb_screen_t* screen);
  ~TFrozenRoot();
  TFrozenRoot(const TFrozenRoot&) = delete;
  TFrozenRoot& operator=(const TFrozenRoot&) = delete;

  // The copy, of the root's size and depth, to read pictures from.
  xcb_pixmap_t Copy() const { return copy_; }

 private:
  void Free();

  xcb_connection_t* connection_;
  xcb_pixmap_t copy_ = XCB_NONE;
  xcb_window_t cover_ = XCB_NONE;
};

}  // namespace kapto
