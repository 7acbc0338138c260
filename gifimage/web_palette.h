// WebPalette: the fixed 216-colour palette. Entry 36r + 6g + b is
// (51r, 51g, 51b) for r, g, b from 0 to 5.
#pragma once

#include "platform/graphics/palette.h"

namespace kapto {

HPALETTE WebPalette();

}  // namespace kapto
