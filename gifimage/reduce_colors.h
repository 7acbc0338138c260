// SPDX-License-Identifier: GPL-3.0-or-later
// ReduceColors: a new 8-bit bitmap whose colour table is the palette of a
// colour-reduction method and whose pixels are the source's, mapped through
// a dither engine.
#pragma once

#include <memory>

#include "gifimage/gif_types.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/palette.h"

namespace kapto {

// Converts `bitmap` itself to 24 bits per pixel first (it keeps that format).
// rmNone gives a 24-bit copy. `reductionBits` is for the quantiser and
// `customPalette` for rmPalette. A lookup without colours (rmPalette with no
// palette) gives an empty bitmap. The quantisers and the diffusion engines
// other than Floyd-Steinberg are not built and raise GIFException.
std::unique_ptr<TBitmap> ReduceColors(TBitmap& bitmap, TColorReduction colorReduction,
                                      TDitherMode ditherMode, int reductionBits,
                                      const HPALETTE& customPalette);

}  // namespace kapto
