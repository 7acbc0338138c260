// The primary monitor's rectangle on the root window.
#pragma once

#include <xcb/xcb.h>

#include "platform/graphics/types.h"

namespace kapto {

// The RandR monitor marked primary; the whole root when RandR (1.5 or later)
// is missing or names no primary monitor.
TRect PrimaryMonitor(xcb_connection_t* connection, const xcb_screen_t* screen);

}  // namespace kapto
