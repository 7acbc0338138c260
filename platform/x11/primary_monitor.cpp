/*
 * Finds the rectangle of the monitor that RandR marks as primary, in root window coordinates. The
 * server's RandR version is checked first, then its active monitors are walked until a primary one
 * with a real size turns up. Each other outcome gives the whole root, so callers get a usable
 * rectangle unless the monitor request itself fails, which raises an error.
 */
#include "platform/x11/primary_monitor.h"

#include <xcb/randr.h>

#include "platform/x11/xcb_connection.h"

namespace kapto {

namespace {

bool HasMonitors(xcb_connection_t* connection) {
  const xcb_query_extension_reply_t* ext = xcb_get_extension_data(connection, &xcb_randr_id);
  if (ext == nullptr || !ext->present) return false;
  TXcbReply<xcb_randr_query_version_reply_t> version(xcb_randr_query_version_reply(
      connection, xcb_randr_query_version(connection, 1, 5), nullptr));
  return version && (version->major_version > 1 ||
                     (version->major_version == 1 && version->minor_version >= 5));
}

}  // namespace

TRect PrimaryMonitor(xcb_connection_t* connection, const xcb_screen_t* screen) {
  const TRect root = Rect(0, 0, screen->width_in_pixels, screen->height_in_pixels);
  if (!HasMonitors(connection)) return root;
  auto reply =
      CheckedReply(connection, xcb_randr_get_monitors_reply,
                   xcb_randr_get_monitors(connection, screen->root, 1), "Cannot list the monitors");
  for (auto it = xcb_randr_get_monitors_monitors_iterator(reply.get()); it.rem;
       xcb_randr_monitor_info_next(&it)) {
    const xcb_randr_monitor_info_t* m = it.data;
    // A primary monitor with no width or height is passed over, since its rectangle would be
    // empty.
    if (m->primary && m->width > 0 && m->height > 0)
      return Rect(m->x, m->y, m->x + m->width, m->y + m->height);
  }
  return root;
}

}  // namespace kapto
