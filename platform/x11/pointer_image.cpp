// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11/pointer_image.h"

#include <xcb/xfixes.h>

#include <algorithm>
#include <cstring>

#include "platform/x11/xcb_connection.h"

namespace kapto {

// Each early return leaves offered_ false, which turns DrawInto into a no-op.
TPointerImage::TPointerImage(xcb_connection_t* connection) : connection_(connection) {
  const xcb_query_extension_reply_t* ext = xcb_get_extension_data(connection, &xcb_xfixes_id);
  if (ext == nullptr || !ext->present) return;
  // The version must be asked before any other XFixes request.
  TXcbReply<xcb_xfixes_query_version_reply_t> version(xcb_xfixes_query_version_reply(
      connection, xcb_xfixes_query_version(connection, 4, 0), nullptr));
  offered_ = version != nullptr && version->major_version >= 1;
}

// The masks must match exactly because DrawInto writes blue, green and red as bytes 0, 1 and 2 of
// a four-byte pixel.
bool TPointerImage::Draws(const TDeviceFormat& format) {
  return format.bitsPerPixel == 32 && format.depth == 24 && format.redMask == 0x00FF0000 &&
         format.greenMask == 0x0000FF00 && format.blueMask == 0x000000FF;
}

// The cursor's pixels are premultiplied ARGB, one 32-bit value each.
void TPointerImage::DrawInto(TBitmapImage& pixels, TPoint origin) const {
  if (!offered_ || !Draws(pixels.Format())) return;
  auto cursor = CheckedReply(connection_, xcb_xfixes_get_cursor_image_reply,
                             xcb_xfixes_get_cursor_image(connection_), "Cannot read the pointer");
  const std::uint32_t* argb = xcb_xfixes_get_cursor_image_cursor_image(cursor.get());
  // The cursor's position is that of its hotspot, so the picture starts xhot further left. With x
  // 100, xhot 4 and origin.x 90, it starts at column 6 of `pixels`.
  const int left = cursor->x - cursor->xhot - origin.x;
  const int top = cursor->y - cursor->yhot - origin.y;
  // Clips to both pictures: with top at -3 the first three cursor rows are skipped, and the loop
  // ends at whichever bottom comes first.
  for (int y = std::max(0, -top); y < cursor->height && top + y < pixels.Height(); ++y) {
    std::uint8_t* row = pixels.Row(top + y);
    for (int x = std::max(0, -left); x < cursor->width && left + x < pixels.Width(); ++x) {
      const std::uint32_t p = argb[static_cast<std::size_t>(y) * cursor->width + x];
      const std::uint32_t alpha = p >> 24;
      if (alpha == 0) continue;
      std::uint8_t* out = row + static_cast<std::size_t>(left + x) * 4;
      for (int c = 0; c < 3; ++c) {  // blue, green, red
        const std::uint32_t over = (p >> (8 * c)) & 0xFF;
        // The colour already holds its alpha, so only the old pixel is scaled, and adding 127
        // rounds to nearest. Half-covering white (colour 128, alpha 128) over 255 gives 128 + 127
        // = 255. As a premultiplied colour is at most its alpha, the sum fits a byte.
        out[c] = static_cast<std::uint8_t>(over + (out[c] * (255 - alpha) + 127) / 255);
      }
    }
  }
}

}  // namespace kapto
