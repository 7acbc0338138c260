// SPDX-License-Identifier: GPL-3.0-or-later
#include "gifimage/web_palette.h"

namespace kapto {

// Builds the web palette with red outermost and blue innermost, so that each entry's position
// equals WebIndex(r, g, b).
HPALETTE WebPalette() {
  TLogPalette log;
  log.entries.reserve(216);
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 6; ++g)
      for (int b = 0; b < 6; ++b)
        log.entries.push_back(
            TPaletteEntry{WebLevelValue(r), WebLevelValue(g), WebLevelValue(b), 0});
  return CreatePalette(log);
}

}  // namespace kapto
