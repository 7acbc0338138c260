// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11/monitor_list.h"

#include <xcb/randr.h>

#include "platform/x11/xcb_connection.h"

namespace kapto {

namespace {

// The reply from xcb_get_extension_data belongs to the connection's cache and must not be freed,
// unlike the version reply, which is ours.
bool HasMonitors(xcb_connection_t* connection) {
  const xcb_query_extension_reply_t* ext = xcb_get_extension_data(connection, &xcb_randr_id);
  if (ext == nullptr || !ext->present) return false;
  // The version is negotiated before any other RandR request. The monitor requests came with 1.5,
  // so a server that answers 1.4 takes the fallback, while 1.5, 1.6 or 2.0 pass.
  TXcbReply<xcb_randr_query_version_reply_t> version(xcb_randr_query_version_reply(
      connection, xcb_randr_query_version(connection, 1, 5), nullptr));
  return version && (version->major_version > 1 ||
                     (version->major_version == 1 && version->minor_version >= 5));
}

std::string AtomName(xcb_connection_t* connection, xcb_get_atom_name_cookie_t cookie) {
  auto reply =
      CheckedReply(connection, xcb_get_atom_name_reply, cookie, "Cannot name the monitors");
  // The name in the reply has no terminating zero, so its length must be passed along.
  return std::string(xcb_get_atom_name_name(reply.get()),
                     static_cast<std::size_t>(xcb_get_atom_name_name_length(reply.get())));
}

}  // namespace

std::vector<TScreenArea> ListMonitors(xcb_connection_t* connection, const xcb_screen_t* screen) {
  std::vector<TScreenArea> monitors;
  if (HasMonitors(connection)) {
    auto reply = CheckedReply(connection, xcb_randr_get_monitors_reply,
                              xcb_randr_get_monitors(connection, screen->root, 1),
                              "Cannot list the monitors");
    // names[i] belongs to monitors[i]: an empty monitor is skipped before either list grows, which
    // keeps the two in step.
    std::vector<xcb_get_atom_name_cookie_t> names;
    for (auto it = xcb_randr_get_monitors_monitors_iterator(reply.get()); it.rem;
         xcb_randr_monitor_info_next(&it)) {
      const xcb_randr_monitor_info_t* m = it.data;
      if (m->width == 0 || m->height == 0) continue;
      names.push_back(xcb_get_atom_name(connection, m->name));
      // Right and bottom are exclusive: a 1920 pixel wide monitor at x 1920 spans 1920 to 3840.
      monitors.push_back(
          {"", Rect(m->x, m->y, m->x + m->width, m->y + m->height), 1, m->primary != 0});
    }
    // Asked all at once, answered in one round.
    for (std::size_t i = 0; i < monitors.size(); ++i)
      monitors[i].name = AtomName(connection, names[i]);
  }
  // Reached without RandR 1.5 and also when every listed monitor was empty, so the result has at
  // least one entry and front() below is valid.
  if (monitors.empty())
    monitors.push_back(
        {"screen", Rect(0, 0, screen->width_in_pixels, screen->height_in_pixels), 1, true});
  bool primary = false;
  for (const TScreenArea& m : monitors) primary = primary || m.primary;
  if (!primary) monitors.front().primary = true;
  return monitors;
}

}  // namespace kapto
