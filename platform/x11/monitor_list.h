// SPDX-License-Identifier: GPL-3.0-or-later
// The monitors of the X screen, as RandR 1.5 lists them (also those made
// with `xrandr --setmonitor`), with their names and which is primary.
#pragma once

#include <xcb/xcb.h>

#include <vector>

#include "platform/screen_grabber.h"

namespace kapto {

// Every monitor of at least one pixel, in RandR's order, at scale 1 (X
// places windows in device pixels). When RandR is missing or lists none:
// the whole root as one screen called "screen". When none is marked
// primary, the first one is.
std::vector<TScreenArea> ListMonitors(xcb_connection_t* connection, const xcb_screen_t* screen);

}  // namespace kapto
