#include "platform/x11/top_level_window.h"

#include <thread>

#include "platform/x11/xcb_connection.h"

namespace kapto {

xcb_window_t TopLevelFrame(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window) {
  while (window != root && window != XCB_NONE) {
    auto tree = CheckedReply(connection, xcb_query_tree_reply, xcb_query_tree(connection, window),
                             "Cannot find the foreground window's frame");
    if (tree->parent == root) return window;
    window = tree->parent;
  }
  return XCB_NONE;
}

std::optional<TRect> ShownBounds(xcb_connection_t* connection, xcb_window_t root,
                                 xcb_window_t window) {
  if (!IsViewable(connection, window)) return std::nullopt;
  const xcb_window_t frame = TopLevelFrame(connection, root, window);
  auto geometry =
      CheckedReply(connection, xcb_get_geometry_reply, xcb_get_geometry(connection, frame),
                   "Cannot read the window's frame");
  const int border = geometry->border_width;
  return Rect(geometry->x, geometry->y, geometry->x + geometry->width + 2 * border,
              geometry->y + geometry->height + 2 * border);
}

bool IsViewable(xcb_connection_t* connection, xcb_window_t window) {
  TXcbReply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
      connection, xcb_get_window_attributes(connection, window), nullptr));
  return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

void WaitUntilOffScreen(xcb_connection_t* connection, xcb_window_t window, xcb_window_t frame,
                        std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (IsViewable(connection, window) || (frame != XCB_NONE && IsViewable(connection, frame))) {
    if (std::chrono::steady_clock::now() >= deadline) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

}  // namespace kapto
