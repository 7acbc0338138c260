// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11/frozen_root.h"

#include <xcb/render.h>

#include <cstdint>
#include <vector>

#include "platform/graphics/errors.h"
#include "platform/x11/xcb_connection.h"

namespace kapto {
namespace {

// As the region overlay dims what lies outside the selection: black at
// 100/255 over it, in Render's 16-bit channels.
constexpr std::uint16_t kDimAlpha = 100 * 257;

// Render's picture format for `visual`; none where the server has no Render
// or the visual none (a palette screen).
xcb_render_pictformat_t FormatOf(xcb_connection_t* c, xcb_visualid_t visual) {
  const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xcb_render_id);
  if (ext == nullptr || !ext->present) return XCB_NONE;
  TXcbReply<xcb_render_query_pict_formats_reply_t> formats(
      xcb_render_query_pict_formats_reply(c, xcb_render_query_pict_formats(c), nullptr));
  if (!formats) return XCB_NONE;
  for (auto screens = xcb_render_query_pict_formats_screens_iterator(formats.get()); screens.rem;
       xcb_render_pictscreen_next(&screens)) {
    for (auto depths = xcb_render_pictscreen_depths_iterator(screens.data); depths.rem;
         xcb_render_pictdepth_next(&depths)) {
      for (auto visuals = xcb_render_pictdepth_visuals_iterator(depths.data); visuals.rem;
           xcb_render_pictvisual_next(&visuals)) {
        if (visuals.data->visual == visual) return visuals.data->format;
      }
    }
  }
  return XCB_NONE;
}

}  // namespace

TFrozenRoot::TFrozenRoot(xcb_connection_t* connection, const xcb_screen_t* screen)
    : connection_(connection) {
  xcb_connection_t* c = connection;
  const xcb_render_pictformat_t format = FormatOf(c, screen->root_visual);
  if (format == XCB_NONE)
    throw EPlatformError("The X server cannot dim a copy of this screen (no Render format)");
  const std::uint16_t width = screen->width_in_pixels, height = screen->height_in_pixels;
  std::vector<xcb_void_cookie_t> sent;
  copy_ = xcb_generate_id(c);
  sent.push_back(
      xcb_create_pixmap_checked(c, screen->root_depth, copy_, screen->root, width, height));
  // The root's pixels as shown, the windows on it included.
  const xcb_gcontext_t gc = xcb_generate_id(c);
  const std::uint32_t inferiors = XCB_SUBWINDOW_MODE_INCLUDE_INFERIORS;
  sent.push_back(xcb_create_gc_checked(c, gc, copy_, XCB_GC_SUBWINDOW_MODE, &inferiors));
  sent.push_back(xcb_copy_area_checked(c, screen->root, copy_, gc, 0, 0, 0, 0, width, height));
  const xcb_pixmap_t dimmed = xcb_generate_id(c);
  sent.push_back(
      xcb_create_pixmap_checked(c, screen->root_depth, dimmed, screen->root, width, height));
  sent.push_back(xcb_copy_area_checked(c, copy_, dimmed, gc, 0, 0, 0, 0, width, height));
  xcb_free_gc(c, gc);
  const xcb_render_picture_t picture = xcb_generate_id(c);
  sent.push_back(xcb_render_create_picture_checked(c, picture, dimmed, format, 0, nullptr));
  const xcb_rectangle_t all{0, 0, width, height};
  sent.push_back(xcb_render_fill_rectangles_checked(c, XCB_RENDER_PICT_OP_OVER, picture,
                                                    {0, 0, 0, kDimAlpha}, 1, &all));
  xcb_render_free_picture(c, picture);
  // Above every window, past any window manager; the window keeps the
  // dimmed copy as its background, so the pixmap itself can go.
  cover_ = xcb_generate_id(c);
  // Until the overlay is up, a click on the cover reaches nothing: not the
  // root, where a window manager may open its menu.
  const std::uint32_t kept = XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE |
                             XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE |
                             XCB_EVENT_MASK_POINTER_MOTION;
  const std::uint32_t values[] = {dimmed, 1, kept};
  sent.push_back(xcb_create_window_checked(
      c, screen->root_depth, cover_, screen->root, 0, 0, width, height, 0,
      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
      XCB_CW_BACK_PIXMAP | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_DONT_PROPAGATE, values));
  xcb_free_pixmap(c, dimmed);
  sent.push_back(xcb_map_window_checked(c, cover_));
  xcb_flush(c);
  try {
    for (xcb_void_cookie_t cookie : sent) CheckRequest(c, cookie, "Cannot freeze the screen");
  } catch (...) {
    Free();
    throw;
  }
}

TFrozenRoot::~TFrozenRoot() {
  Free();
}

void TFrozenRoot::Free() {
  if (cover_ != XCB_NONE) xcb_destroy_window(connection_, cover_);
  if (copy_ != XCB_NONE) xcb_free_pixmap(connection_, copy_);
  cover_ = copy_ = XCB_NONE;
  xcb_flush(connection_);
}

}  // namespace kapto
