// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11/top_level_window.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <thread>

#include "platform/x11/xcb_connection.h"

namespace kapto {

// Climbs one parent per round trip. For a client inside a decoration inside a frame it goes from
// client to decoration to frame, and returns the frame because its parent is the root. Passing the
// root or XCB_NONE skips the loop.
xcb_window_t TopLevelFrame(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window) {
  while (window != root && window != XCB_NONE) {
    auto tree = CheckedReply(connection, xcb_query_tree_reply, xcb_query_tree(connection, window),
                             "Cannot find the foreground window's frame");
    if (tree->parent == root) return window;
    window = tree->parent;
  }
  return XCB_NONE;
}

namespace {

// The window manager's _NET_FRAME_EXTENTS of `window` (left, right, top,
// bottom), if it has set them.
std::optional<std::array<std::uint32_t, 4>> FrameExtents(xcb_connection_t* connection,
                                                         xcb_window_t window) {
  // An array rather than a pointer, so sizeof kName - 1 is the name's length, 18, without the
  // terminating null.
  static constexpr char kName[] = "_NET_FRAME_EXTENTS";
  auto atom = CheckedReply(connection, xcb_intern_atom_reply,
                           xcb_intern_atom(connection, 0, sizeof kName - 1, kName),
                           "Cannot read the window's frame");
  // Read without CheckedReply: an error leaves a null reply, which counts as no extents instead of
  // raising.
  TXcbReply<xcb_get_property_reply_t> property(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, atom->atom, XCB_ATOM_CARDINAL, 0, 4),
      nullptr));
  // A property that is not set has format 0. Four 32-bit values make 16 bytes, so a shorter
  // property is refused before the copy.
  if (!property || property->format != 32 || xcb_get_property_value_length(property.get()) != 16)
    return std::nullopt;
  std::array<std::uint32_t, 4> extents;
  std::memcpy(extents.data(), xcb_get_property_value(property.get()), sizeof extents);
  return extents;
}

}  // namespace

std::optional<TShownBounds> ShownBounds(xcb_connection_t* connection, xcb_window_t root,
                                        xcb_window_t window) {
  // A window already gone is not viewable and ends here with nothing; one that goes after this
  // point makes a later CheckedReply raise.
  if (!IsViewable(connection, window)) return std::nullopt;
  const char* what = "Cannot read the window's frame";
  auto inner =
      CheckedReply(connection, xcb_get_geometry_reply, xcb_get_geometry(connection, window), what);
  // The window's own geometry is relative to its parent, which may be the frame, so its place on
  // the screen has to be translated to the root.
  auto corner = CheckedReply(connection, xcb_translate_coordinates_reply,
                             xcb_translate_coordinates(connection, window, root, 0, 0), what);
  const TRect client = Rect(corner->dst_x, corner->dst_y, corner->dst_x + inner->width,
                            corner->dst_y + inner->height);
  const xcb_window_t frame = TopLevelFrame(connection, root, window);
  if (frame == window) return TShownBounds{client, client};
  auto outer =
      CheckedReply(connection, xcb_get_geometry_reply, xcb_get_geometry(connection, frame), what);
  // Width and height leave the border out while x and y are its outer corner: x = 10, width 100
  // and border 1 span 10 to 112.
  const int border = outer->border_width;
  const TRect bounds = Rect(outer->x, outer->y, outer->x + outer->width + 2 * border,
                            outer->y + outer->height + 2 * border);
  // Shown before the window manager has laid the window out in its frame:
  // the client not yet where the frame's extents say.
  if (const auto extents = FrameExtents(connection, window)) {
    const auto [left, right, top, bottom] = *extents;
    // A client at 60,70 to 180,150 with extents 1, 1, 20, 5 must have its frame at 59,50 to
    // 181,155. The casts keep the sums signed, since a frame may begin left of or above the
    // screen.
    if (bounds != Rect(client.left - static_cast<int>(left), client.top - static_cast<int>(top),
                       client.right + static_cast<int>(right),
                       client.bottom + static_cast<int>(bottom)))
      return std::nullopt;
  }
  return TShownBounds{bounds, client};
}

// An error gives a null reply and so false. WaitUntilOffScreen relies on this: a window destroyed
// while it polls counts as off the screen.
bool IsViewable(xcb_connection_t* connection, xcb_window_t window) {
  TXcbReply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
      connection, xcb_get_window_attributes(connection, window), nullptr));
  return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

void WaitUntilOffScreen(xcb_connection_t* connection, xcb_window_t window, xcb_window_t frame,
                        std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  // Both are polled because a window manager unmaps its frame separately from the client. The
  // deadline is looked at only after a failed check, so even a zero limit tests once; on timeout
  // the caller is not told.
  while (IsViewable(connection, window) || (frame != XCB_NONE && IsViewable(connection, frame))) {
    if (std::chrono::steady_clock::now() >= deadline) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

}  // namespace kapto
