// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11/clipboard_manager.h"

#include <cstring>

#include "platform/x11/xcb_connection.h"

namespace kapto {

// Opens an X connection for this one question and makes two requests in turn: the selection's
// atom, then its owner. The second needs the first one's reply. No owner means no manager.
bool ClipboardManagerRuns() {
  const TXcbConnection connection;
  xcb_connection_t* c = connection.get();
  constexpr char name[] = "CLIPBOARD_MANAGER";
  const auto atom =
      CheckedReply(c, xcb_intern_atom_reply, xcb_intern_atom(c, 0, std::strlen(name), name),
                   "Cannot read atoms");
  const auto owner =
      CheckedReply(c, xcb_get_selection_owner_reply, xcb_get_selection_owner(c, atom->atom),
                   "Cannot read the clipboard manager");
  return owner->owner != XCB_NONE;
}

}  // namespace kapto
