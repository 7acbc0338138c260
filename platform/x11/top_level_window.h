// SPDX-License-Identifier: GPL-3.0-or-later
// Top-level windows: the frame a window manager put around a client window,
// whether a window is on screen, and waiting until one has left it.
#pragma once

#include <xcb/xcb.h>

#include <chrono>
#include <optional>

#include "platform/window_system.h"

namespace kapto {

// The ancestor of `window` that is a child of `root` (the window manager's
// frame, or the window itself without one); XCB_NONE for the root. Raises
// EPlatformError when the window is gone.
xcb_window_t TopLevelFrame(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window);

// Nothing while the window is not on the screen, or is but the window
// manager is still laying it out in its frame (the client not where the
// frame's _NET_FRAME_EXTENTS say). Raises EPlatformError when the window is
// gone.
std::optional<TShownBounds> ShownBounds(xcb_connection_t* connection, xcb_window_t root,
                                        xcb_window_t window);

// Whether `window` is mapped and all its ancestors are; false when it is gone.
bool IsViewable(xcb_connection_t* connection, xcb_window_t window);

// Returns once neither `window` nor `frame` is viewable, the server having
// processed everything this connection sent before; gives up after `limit`
// (a window manager that never unmaps its frame must not hang the program).
void WaitUntilOffScreen(xcb_connection_t* connection, xcb_window_t window, xcb_window_t frame,
                        std::chrono::milliseconds limit);

}  // namespace kapto
