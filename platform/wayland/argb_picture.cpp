// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wayland/argb_picture.h"

#include <algorithm>
#include <cstring>

namespace kapto {

namespace {

constexpr std::uint8_t Opaque = 255;

std::uint8_t Alpha(const std::uint8_t* pixel) {
  return pixel[3];
}

// Divides with rounding to the nearest: channel 64 at alpha 128 gives (16320 + 64) / 128 = 128. A
// channel larger than its alpha would pass 255 and is capped. Alpha must not be 0; CopyArgb
// handles that case itself.
std::uint8_t Unpremultiply(std::uint8_t channel, std::uint8_t alpha) {
  return static_cast<std::uint8_t>(std::min(255, (channel * 255 + alpha / 2) / alpha));
}

}  // namespace

TRect OpaqueBounds(const TArgbRows& rows) {
  const TRect whole = Rect(0, 0, rows.width, rows.height);
  if (rows.alpha == TAlphaKind::None) return whole;
  // Starts inside out, so that the first row with an opaque pixel sets every side. Such a row
  // makes right at least 1, so a right of 0 at the end means none was found.
  TRect box{rows.width, rows.height, 0, 0};
  for (int y = 0; y < rows.height; ++y) {
    const std::uint8_t* row = rows.data + static_cast<std::size_t>(y) * rows.stride;
    int first = 0;
    while (first < rows.width && Alpha(row + first * 4) != Opaque) ++first;
    if (first == rows.width) continue;
    // Needs no bounds check: the scan from the left has found an opaque pixel, where this one
    // stops at the latest.
    int last = rows.width - 1;
    while (Alpha(row + last * 4) != Opaque) --last;
    box.left = std::min(box.left, first);
    box.right = std::max(box.right, last + 1);
    box.top = std::min(box.top, y);
    box.bottom = y + 1;
  }
  return box.right == 0 ? whole : box;
}

TBitmapImage CopyArgb(const TArgbRows& rows, const TRect& area) {
  TBitmapImage image(area.Width(), area.Height(), TDeviceFormat::TrueColor32(),
                     TBitmapHandleType::bmDDB);
  const std::size_t rowBytes = static_cast<std::size_t>(area.Width()) * 4;
  for (int y = 0; y < area.Height(); ++y) {
    const std::uint8_t* in = rows.data + static_cast<std::size_t>(area.top + y) * rows.stride +
                             static_cast<std::size_t>(area.left) * 4;
    std::uint8_t* out = image.Row(y);
    std::memcpy(out, in, rowBytes);
    if (rows.alpha != TAlphaKind::Premultiplied) continue;
    for (std::size_t x = 0; x < rowBytes; x += 4) {
      const std::uint8_t alpha = out[x + 3];
      if (alpha == Opaque) continue;
      // Only the colours change; the alpha byte is kept as it came.
      for (int c = 0; c < 3; ++c) out[x + c] = alpha == 0 ? 0 : Unpremultiply(out[x + c], alpha);
    }
  }
  return image;
}

}  // namespace kapto
