// SPDX-License-Identifier: GPL-3.0-or-later
// The program-wide defaults that a new TGIFImage takes its settings from.
// They are variables so that a program could change them; Kapto never does.
#pragma once

#include "gifimage/gif_types.h"

namespace kapto {

extern TGIFDrawOptions GIFImageDefaultDrawOptions;
extern TColorReduction GIFImageDefaultColorReduction;
extern int GIFImageDefaultColorReductionBits;
extern TDitherMode GIFImageDefaultDitherMode;
extern TGIFCompression GIFImageDefaultCompression;

}  // namespace kapto
