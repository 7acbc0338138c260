// SPDX-License-Identifier: GPL-3.0-or-later
// The visual the program's own windows are drawn in. The toolkit paints
// only true-colour pixels of 15, 16, 24 or 32 bits (its images have no
// colormap), so on a screen whose default visual is 8-bit PseudoColor its
// windows would stay black. Such a screen may still offer a deeper
// true-colour visual beside the default one; the windows then use that.
// Capture is not concerned: it reads the root visual's pixels as they are.
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace kapto {

struct TVisual {
  xcb_visualid_t id = 0;
  std::uint8_t visualClass = 0;  // XCB_VISUAL_CLASS_...
  int depth = 0;
  int bitsPerPixel = 0;
  std::uint32_t redMask = 0;
  std::uint32_t greenMask = 0;
  std::uint32_t blueMask = 0;
};

// Whether the toolkit can paint into windows of `visual`.
bool ToolkitCanDraw(const TVisual& visual);

// The visual for the program's windows: `root` when it can be drawn in, else
// the first deeper one that can (24 bits preferred); nothing when none can.
std::optional<xcb_visualid_t> WindowVisual(const std::vector<TVisual>& visuals,
                                           xcb_visualid_t root);

// Every visual of `screen`, with its pixel size from the server's formats.
std::vector<TVisual> ScreenVisuals(xcb_connection_t* connection, const xcb_screen_t* screen);

}  // namespace kapto
