// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11/root_visual_format.h"

#include <vector>

#include "platform/graphics/errors.h"
#include "platform/x11/xcb_connection.h"

namespace kapto {

namespace {

// The server lists visuals grouped by depth, so both levels are searched. The result points into
// the connection's setup data: it is not to be freed and ends with the connection.
const xcb_visualtype_t* RootVisual(const xcb_screen_t* screen) {
  for (auto d = xcb_screen_allowed_depths_iterator(screen); d.rem; xcb_depth_next(&d)) {
    for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
      if (v.data->visual_id == screen->root_visual) return v.data;
  }
  throw EPlatformError("The X screen's root visual is not listed");
}

std::vector<TPaletteEntry> Colormap(xcb_connection_t* connection, xcb_colormap_t colormap,
                                    int entries) {
  // Pixel values 0 to entries - 1 are asked for in order, so the place of a colour in the result
  // is the pixel value that shows it.
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(entries));
  for (int i = 0; i < entries; ++i)
    pixels[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(i);
  auto reply = CheckedReply(
      connection, xcb_query_colors_reply,
      xcb_query_colors(connection, colormap, static_cast<std::uint32_t>(entries), pixels.data()),
      "Cannot read the screen's colormap");
  std::vector<TPaletteEntry> result;
  const xcb_rgb_t* colors = xcb_query_colors_colors(reply.get());
  // X colours have 16 bits per channel and the palette 8, so the high byte is kept: 0xFFFF becomes
  // 0xFF.
  for (int i = 0; i < xcb_query_colors_colors_length(reply.get()); ++i)
    result.push_back({static_cast<std::uint8_t>(colors[i].red >> 8),
                      static_cast<std::uint8_t>(colors[i].green >> 8),
                      static_cast<std::uint8_t>(colors[i].blue >> 8), 0});
  return result;
}

}  // namespace

// Depth counts the bits that carry colour, bits per pixel the storage: depth 24 is commonly stored
// in 32 bits. The server states the pairing once per depth in its setup, so no request is sent.
TPixmapLayout PixmapLayout(xcb_connection_t* connection, int depth) {
  const xcb_setup_t* setup = xcb_get_setup(connection);
  for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
    if (f.data->depth == depth) return {f.data->bits_per_pixel, f.data->scanline_pad};
  throw EPlatformError("The X server lists no pixmap format for depth " + std::to_string(depth));
}

TDeviceFormat RootVisualFormat(xcb_connection_t* connection, const xcb_screen_t* screen) {
  const xcb_visualtype_t* visual = RootVisual(screen);
  const int depth = screen->root_depth;
  const int bpp = PixmapLayout(connection, depth).bitsPerPixel;
  // DirectColor also splits a pixel by masks, so it is described the same way as TrueColor.
  const bool trueColor = visual->_class == XCB_VISUAL_CLASS_TRUE_COLOR ||
                         visual->_class == XCB_VISUAL_CLASS_DIRECT_COLOR;
  if (trueColor && (bpp == 16 || bpp == 24 || bpp == 32)) {
    TDeviceFormat format;
    format.bitsPerPixel = bpp;
    format.depth = depth;
    format.redMask = visual->red_mask;
    format.greenMask = visual->green_mask;
    format.blueMask = visual->blue_mask;
    return format;
  }
  // The palette is a snapshot: later changes to the colormap do not reach a format made earlier.
  if (!trueColor && bpp == 8) {
    return TDeviceFormat::Palette8(
        Colormap(connection, screen->default_colormap, visual->colormap_entries));
  }
  // Ends here, for example, with a TrueColor visual stored in 8 bits, or a colormapped one stored
  // in anything but 8.
  throw EPlatformError("Unsupported screen layout: depth " + std::to_string(depth) + " at " +
                       std::to_string(bpp) + " bits per pixel");
}

}  // namespace kapto
