// SPDX-License-Identifier: GPL-3.0-or-later
// A compositor's picture in shared memory (wl_shm layouts) turned into the
// program's 32-bit TrueColor layout.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/graphics/bitmap_image.h"

namespace kapto {

struct TShmLayout {
  std::uint32_t format = 0;  // a wl_shm format code
  int width = 0;
  int height = 0;
  int stride = 0;          // bytes per row
  bool yInverted = false;  // the bottom row comes first
};

// Whether PictureFromShm reads `format`: ARGB8888, XRGB8888, ABGR8888 and
// XBGR8888 (the alpha or unused byte is dropped).
bool IsKnownShmFormat(std::uint32_t format);

// The picture, top row first, blue-green-red with the fourth byte zero.
TBitmapImage PictureFromShm(const TShmLayout& layout, const std::uint8_t* pixels);

}  // namespace kapto
