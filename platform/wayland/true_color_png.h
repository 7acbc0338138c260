// SPDX-License-Identifier: GPL-3.0-or-later
// The PNG files desktop portals write for a screenshot (8-bit RGB or RGBA,
// not interlaced) decoded straight into a TrueColor32 picture. The whole
// image data is inflated in one pass into one buffer, which is several
// times quicker than a row-at-a-time inflate on the long runs of a desktop;
// the cost is that buffer, about one picture, held while decoding.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/graphics/bitmap_image.h"

namespace kapto {

// The picture in `file`, every chunk's CRC and the data's checksum
// verified. Answers nothing for a file that is not a PNG, or a PNG of
// another kind (another depth or colour type, interlaced), which the caller
// reads another way. Raises EPlatformError with the reason when the PNG is
// cut short or damaged or too large, EOutOfResources when it cannot be
// held. RGB pixels get an opaque fourth byte; RGBA pixels keep their alpha
// there.
std::optional<TBitmapImage> DecodeTrueColorPng(std::span<const std::uint8_t> file);

}  // namespace kapto
