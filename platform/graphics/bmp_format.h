// SPDX-License-Identifier: GPL-3.0-or-later
// The BMP file format: a 14-byte file header, the 40-byte info header, a
// colour table at 8 bits or fewer, and bottom-up rows padded to 4 bytes.
#pragma once

#include "platform/graphics/bitmap_image.h"
#include "platform/graphics/stream.h"

namespace kapto {

// Writes `image` at its own depth (16 bits as 5-5-5, whatever layout the
// image uses). An image without pixels writes nothing. Each block is one
// write; a short write raises "Stream write error".
void WriteBMP(TStream& stream, const TBitmapImage& image);

// Reads an uncompressed BMP (1, 4, 8, 16, 24 or 32 bits, plain or with
// bit-field masks) into a device-independent image. Raises EInvalidGraphic
// ("Bitmap image is not valid") for anything else.
TBitmapImage ReadBMP(TStream& stream);

}  // namespace kapto
