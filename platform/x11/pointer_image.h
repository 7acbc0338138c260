// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse pointer as the X server draws it (XFixes), drawn into pictures
// read from the root window, which never hold it.
#pragma once

#include <xcb/xcb.h>

#include "platform/graphics/bitmap_image.h"
#include "platform/graphics/types.h"

namespace kapto {

class TPointerImage {
 public:
  explicit TPointerImage(xcb_connection_t* connection);

  // Whether the server offers the pointer's picture (XFixes 1.0 or later).
  bool Offered() const { return offered_; }
  // Whether DrawInto can draw into pictures of `format`: 32-bit TrueColor.
  static bool Draws(const TDeviceFormat& format);

  // Blends the pointer as it is now over `pixels`, whose top-left pixel is
  // `origin` on the root. Does nothing where it cannot (not offered, another
  // format); raises EPlatformError when the server fails the request.
  void DrawInto(TBitmapImage& pixels, TPoint origin) const;

 private:
  xcb_connection_t* connection_;
  bool offered_ = false;
};

}  // namespace kapto
