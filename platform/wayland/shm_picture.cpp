// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wayland/shm_picture.h"

#include <wayland-client-protocol.h>

#include <cstring>

namespace kapto {

// Converts a compositor's shared-memory picture to the program's layout, pixel by pixel. Callers
// test the format with IsKnownShmFormat first, because PictureFromShm takes whatever is not ABGR
// or XBGR to be blue-first already.
bool IsKnownShmFormat(std::uint32_t format) {
  return format == WL_SHM_FORMAT_ARGB8888 || format == WL_SHM_FORMAT_XRGB8888 ||
         format == WL_SHM_FORMAT_ABGR8888 || format == WL_SHM_FORMAT_XBGR8888;
}

TBitmapImage PictureFromShm(const TShmLayout& layout, const std::uint8_t* pixels) {
  TBitmapImage picture(layout.width, layout.height, TDeviceFormat::TrueColor32(),
                       TBitmapHandleType::bmDDB);
  // wl_shm formats name a little-endian word: ARGB8888 is the bytes B, G, R, A.
  const bool swapRedBlue =
      layout.format == WL_SHM_FORMAT_ABGR8888 || layout.format == WL_SHM_FORMAT_XBGR8888;
  for (int y = 0; y < layout.height; ++y) {
    // With height 3 and yInverted, target row 0 reads source row 2.
    const int row = layout.yInverted ? layout.height - 1 - y : y;
    const std::uint8_t* source = pixels + static_cast<std::size_t>(row) * layout.stride;
    std::uint8_t* target = picture.Row(y);
    for (int x = 0; x < layout.width; ++x) {
      std::uint32_t pixel;
      std::memcpy(&pixel, source + 4 * static_cast<std::size_t>(x), 4);
      // Green stays while the outer two colours trade places: 0xFF112233 becomes 0x332211.
      if (swapRedBlue)
        pixel = (pixel & 0x0000FF00) | ((pixel & 0xFF) << 16) | ((pixel >> 16) & 0xFF);
      pixel &= 0x00FFFFFF;
      std::memcpy(target + 4 * static_cast<std::size_t>(x), &pixel, 4);
    }
  }
  return picture;
}

}  // namespace kapto
