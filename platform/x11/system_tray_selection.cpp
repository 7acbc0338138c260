// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11/system_tray_selection.h"

#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/x11/xcb_connection.h"

namespace kapto {

// Takes the screen number from $DISPLAY, interns the tray selection's name for it and asks the
// server for the owner; no owner means no tray.
bool XEmbedTrayPresent(xcb_connection_t* connection) {
  char* host = nullptr;
  int display = 0;
  int screen = 0;
  if (!xcb_parse_display(nullptr, &host, &display, &screen)) screen = 0;
  std::free(host);
  const std::string name = "_NET_SYSTEM_TRAY_S" + std::to_string(screen);
  const char* what = "Cannot ask for the notification area";
  // The atom is created if nobody has used the name yet; it then simply has no owner.
  auto atom = CheckedReply(
      connection, xcb_intern_atom_reply,
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.c_str()), what);
  auto owner = CheckedReply(connection, xcb_get_selection_owner_reply,
                            xcb_get_selection_owner(connection, atom->atom), what);
  return owner->owner != XCB_NONE;
}

}  // namespace kapto
