// SPDX-License-Identifier: GPL-3.0-or-later
// Whether an XEmbed notification area (system tray) is on the screen now:
// its host owns the selection _NET_SYSTEM_TRAY_S<screen> for as long as it
// runs, and gives it up when it ends or restarts.
#pragma once

#include <xcb/xcb.h>

namespace kapto {

// Asks the server, on `connection`, for the owner of the tray selection of
// $DISPLAY's screen. Raises EPlatformError when the server does not answer.
bool XEmbedTrayPresent(xcb_connection_t* connection);

}  // namespace kapto
