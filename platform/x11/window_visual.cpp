// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11/window_visual.h"

#include <algorithm>
#include <array>

namespace kapto {

namespace {

// Red and blue masks the toolkit's images have, either way round.
bool MasksAre(const TVisual& v, std::uint32_t a, std::uint32_t b) {
  return (v.redMask == a && v.blueMask == b) || (v.redMask == b && v.blueMask == a);
}

// Gives 0 for a depth the server lists no format for, and ToolkitCanDraw then refuses its visuals,
// as it accepts only 16 and 32.
int BitsPerPixel(const xcb_setup_t* setup, int depth) {
  for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
    if (f.data->depth == depth) return f.data->bits_per_pixel;
  return 0;
}

}  // namespace

bool ToolkitCanDraw(const TVisual& v) {
  // A static colormap only: the toolkit stores no colours in one of its own.
  if (v.visualClass != XCB_VISUAL_CLASS_TRUE_COLOR) return false;
  // Depth and pixel size must both fit: 24-bit colour packed into 24-bit pixels is refused. The
  // green mask is not compared.
  if (v.bitsPerPixel == 32 && (v.depth == 24 || v.depth == 32)) return MasksAre(v, 0xFF0000, 0xFF);
  if (v.bitsPerPixel == 32 && v.depth == 30) return MasksAre(v, 0x3FF00000, 0x3FF);
  if (v.bitsPerPixel == 16 && v.depth == 16) return MasksAre(v, 0xF800, 0x1F);
  if (v.bitsPerPixel == 16 && v.depth == 15) return MasksAre(v, 0x7C00, 0x1F);
  return false;
}

// Depth outranks list order. With an 8-bit PseudoColor root and TrueColor visuals of depths 16 and
// 32, the 32-bit one is chosen; within one depth the first drawable visual wins. A `root` that is
// not in the list simply leads to the search.
std::optional<xcb_visualid_t> WindowVisual(const std::vector<TVisual>& visuals,
                                           xcb_visualid_t root) {
  const auto rootVisual =
      std::find_if(visuals.begin(), visuals.end(), [&](const TVisual& v) { return v.id == root; });
  if (rootVisual != visuals.end() && ToolkitCanDraw(*rootVisual)) return root;
  // The most colours first, without the alpha channel a 32-bit one carries.
  for (const int depth : std::array{24, 30, 32, 16, 15})
    for (const TVisual& v : visuals)
      if (v.depth == depth && ToolkitCanDraw(v)) return v.id;
  return std::nullopt;
}

std::vector<TVisual> ScreenVisuals(xcb_connection_t* connection, const xcb_screen_t* screen) {
  // The setup data belongs to the connection and must not be freed.
  const xcb_setup_t* setup = xcb_get_setup(connection);
  std::vector<TVisual> visuals;
  for (auto d = xcb_screen_allowed_depths_iterator(screen); d.rem; xcb_depth_next(&d)) {
    // The server states the pixel size per depth, not per visual, so one lookup serves all visuals
    // of this depth.
    const int bits = BitsPerPixel(setup, d.data->depth);
    for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
      visuals.push_back({v.data->visual_id, v.data->_class, d.data->depth, bits, v.data->red_mask,
                         v.data->green_mask, v.data->blue_mask});
  }
  return visuals;
}

}  // namespace kapto
