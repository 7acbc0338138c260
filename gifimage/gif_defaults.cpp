#include "gifimage/gif_defaults.h"

namespace kapto {

TGIFDrawOptions GIFImageDefaultDrawOptions = DrawOptionBit(goAsync) | DrawOptionBit(goTransparent) |
                                             DrawOptionBit(goAnimate) | DrawOptionBit(goLoop) |
                                             DrawOptionBit(goDither) | DrawOptionBit(goAutoDither);
TColorReduction GIFImageDefaultColorReduction = rmNetscape;
int GIFImageDefaultColorReductionBits = 8;
TDitherMode GIFImageDefaultDitherMode = dmNearest;
TGIFCompression GIFImageDefaultCompression = gcLZW;
int GIFImageDefaultThreadPriority = 3;
int GIFImageDefaultAnimationSpeed = 100;

bool PaletteDevice = false;
bool DoAutoDither = false;

}  // namespace kapto
