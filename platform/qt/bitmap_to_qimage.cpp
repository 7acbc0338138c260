// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/bitmap_to_qimage.h"

#include <vector>

#include "platform/graphics/errors.h"
#include "platform/graphics/pixel_rows.h"

namespace kapto {

// Copies part of a bitmap into a QImage, decoding row by row and setting each pixel's alpha to
// opaque.
QImage ToQImage(const TBitmapImage& image, const TRect& area) {
  QImage result(area.Width(), area.Height(), QImage::Format_RGB32);
  // A null image is also what Qt gives for an empty area, which is no failure.
  if (result.isNull() && area.Width() != 0 && area.Height() != 0)
    throw EOutOfResources("Out of system resources");
  std::vector<std::uint32_t> rgb(static_cast<std::size_t>(image.Width()));
  for (int y = 0; y < area.Height(); ++y) {
    // Decoding starts at column 0, so area.left may fall inside a byte.
    DecodeRow(image.Format(), image.Row(area.top + y), image.Width(), rgb.data());
    auto* out = reinterpret_cast<std::uint32_t*>(result.scanLine(y));
    for (int x = 0; x < area.Width(); ++x)
      out[x] = 0xFF000000u | rgb[static_cast<std::size_t>(area.left + x)];
  }
  return result;
}

}  // namespace kapto
