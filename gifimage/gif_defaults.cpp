// SPDX-License-Identifier: GPL-3.0-or-later
#include "gifimage/gif_defaults.h"

namespace kapto {

// Defines the starting settings that the TGIFImage constructor copies into each new document, so
// changing one affects only documents created afterwards. The drawing options are a set, with one
// bit per option.
TGIFDrawOptions GIFImageDefaultDrawOptions = DrawOptionBit(goAsync) | DrawOptionBit(goTransparent) |
                                             DrawOptionBit(goAnimate) | DrawOptionBit(goLoop) |
                                             DrawOptionBit(goDither) | DrawOptionBit(goAutoDither);
TColorReduction GIFImageDefaultColorReduction = rmNetscape;
int GIFImageDefaultColorReductionBits = 8;
TDitherMode GIFImageDefaultDitherMode = dmNearest;
TGIFCompression GIFImageDefaultCompression = gcLZW;

}  // namespace kapto
