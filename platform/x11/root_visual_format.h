// SPDX-License-Identifier: GPL-3.0-or-later
// The pixel layout of the X screen's root visual, as a TDeviceFormat.
#pragma once

#include <xcb/xcb.h>

#include "platform/graphics/device_format.h"

namespace kapto {

// The storage bits per pixel and the row padding (bits) of `depth`.
struct TPixmapLayout {
  int bitsPerPixel = 0;
  int scanlinePad = 0;
};
TPixmapLayout PixmapLayout(xcb_connection_t* connection, int depth);

// TrueColor visuals give their masks; a PseudoColor (or other colormapped)
// visual at 8 bits gives its default colormap's current colours as the
// palette. Other layouts raise EPlatformError.
TDeviceFormat RootVisualFormat(xcb_connection_t* connection, const xcb_screen_t* screen);

}  // namespace kapto
