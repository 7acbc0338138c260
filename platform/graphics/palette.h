// SPDX-License-Identifier: GPL-3.0-or-later
// Palettes (HPALETTE) and the palette operations of a device context.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/graphics/types.h"

namespace kapto {

class TDC;

// A logical palette: version and entries, as made by CreatePalette.
struct TLogPalette {
  std::uint16_t palVersion = 0x300;
  std::vector<TPaletteEntry> entries;
};

// A palette handle. Shared ownership: the last holder frees it.
using HPALETTE = std::shared_ptr<const TLogPalette>;

// Makes a palette from entries. Raises EInvalidGraphic for a version other
// than 0x300 or more than 65535 entries.
HPALETTE CreatePalette(const TLogPalette& log);

// Copies up to `count` entries from `start` into `out`; returns the number
// copied. With out == nullptr returns the palette's entry count.
unsigned GetPaletteEntries(const HPALETTE& palette, unsigned start, unsigned count,
                           TPaletteEntry* out);
unsigned PaletteCount(const HPALETTE& palette);

// Selects `palette` into the device context (as a background palette when
// `forceBackground`); returns the palette it replaced.
HPALETTE SelectPalette(TDC& dc, HPALETTE palette, bool forceBackground);
// Maps the selected palette into the device's system palette; returns the
// number of entries that changed.
unsigned RealizePalette(TDC& dc);
// The device's system palette entries (only a palette device has them).
unsigned GetSystemPaletteEntries(TDC& dc, unsigned start, unsigned count, TPaletteEntry* out);

// The 20 static colours every palette device reserves (the stock default palette).
HPALETTE DefaultPalette();
const std::vector<TPaletteEntry>& DefaultPaletteEntries();
// A 256-colour halftone palette: the 20 static colours and a 6x6x6 colour cube.
HPALETTE CreateHalftonePalette();

// Index of the palette entry nearest to (r, g, b) in squared RGB distance;
// ties go to the lower index.
int NearestPaletteIndex(const std::vector<TPaletteEntry>& entries, std::uint8_t r, std::uint8_t g,
                        std::uint8_t b);

}  // namespace kapto
