// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/graphics/palette.h"

#include <algorithm>
#include <limits>

#include "platform/graphics/dc.h"
#include "platform/graphics/errors.h"

namespace kapto {

// Creates palettes, selects them into a device context and looks colours up in them. A palette
// handle is a shared pointer to constant data, so contexts and callers can hold the same palette
// without copying it. The twenty static colours feed both the default palette and the halftone
// palette, and both are made through CreatePalette's checks.
HPALETTE CreatePalette(const TLogPalette& log) {
  if (log.palVersion != 0x300 || log.entries.size() > 0xFFFF)
    throw EInvalidGraphic("Invalid palette");
  return std::make_shared<const TLogPalette>(log);
}

unsigned PaletteCount(const HPALETTE& palette) {
  return palette ? static_cast<unsigned>(palette->entries.size()) : 0;
}

unsigned GetPaletteEntries(const HPALETTE& palette, unsigned start, unsigned count,
                           TPaletteEntry* out) {
  unsigned total = PaletteCount(palette);
  // Without a buffer the call only reports how many entries there are.
  if (out == nullptr) return total;
  if (start >= total) return 0;
  // Cannot wrap, since start is below total here: with 256 entries, start 250 and count 10 give 6.
  unsigned n = std::min(count, total - start);
  std::copy_n(palette->entries.begin() + start, n, out);
  return n;
}

// The context's share of the old palette moves to the caller, who can select it again to restore
// the context. A null palette leaves none selected.
HPALETTE SelectPalette(TDC& dc, HPALETTE palette, bool /*forceBackground*/) {
  HPALETTE old = std::move(dc.selectedPalette);
  dc.selectedPalette = std::move(palette);
  return old;
}

// Colours come out of a selected palette by nearest match when pixels are
// made, so realizing changes no device colours; it reports the entries mapped.
unsigned RealizePalette(TDC& dc) {
  return dc.Format().IsPaletteDevice() ? PaletteCount(dc.selectedPalette) : 0;
}

unsigned GetSystemPaletteEntries(TDC& dc, unsigned start, unsigned count, TPaletteEntry* out) {
  auto system = dc.SystemPalette();
  auto total = static_cast<unsigned>(system.size());
  if (out == nullptr) return total;
  if (start >= total) return 0;
  unsigned n = std::min(count, total - start);
  std::copy_n(system.begin() + start, n, out);
  return n;
}

// The order matters: CreateHalftonePalette() puts the first ten at the bottom of its palette and
// the last ten at the top. The list is built once, so the reference stays valid.
const std::vector<TPaletteEntry>& DefaultPaletteEntries() {
  static const std::vector<TPaletteEntry> entries = {
      {0, 0, 0, 0},       {128, 0, 0, 0},     {0, 128, 0, 0},     {128, 128, 0, 0},
      {0, 0, 128, 0},     {128, 0, 128, 0},   {0, 128, 128, 0},   {192, 192, 192, 0},
      {192, 220, 192, 0}, {166, 202, 240, 0}, {255, 251, 240, 0}, {160, 160, 164, 0},
      {128, 128, 128, 0}, {255, 0, 0, 0},     {0, 255, 0, 0},     {255, 255, 0, 0},
      {0, 0, 255, 0},     {255, 0, 255, 0},   {0, 255, 255, 0},   {255, 255, 255, 0}};
  return entries;
}

HPALETTE DefaultPalette() {
  static const HPALETTE palette = CreatePalette({0x300, DefaultPaletteEntries()});
  return palette;
}

// The first ten static colours, a 6x6x6 colour cube (levels 0, 51, ..., 255,
// blue fastest), twenty greys between the cube's levels, the last ten static
// colours: 256 entries.
HPALETTE CreateHalftonePalette() {
  const auto& statics = DefaultPaletteEntries();
  TLogPalette log;
  log.entries.assign(statics.begin(), statics.begin() + 10);
  // Colour (r, g, b) of the cube lands at index 10 + 36r + 6g + b, so pure red (5, 0, 0) is entry
  // 190.
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 6; ++g)
      for (int b = 0; b < 6; ++b)
        log.entries.push_back({static_cast<std::uint8_t>(51 * r), static_cast<std::uint8_t>(51 * g),
                               static_cast<std::uint8_t>(51 * b), 0});
  // The first four greys are 12, 22, 32 and 42, between levels 0 and 51; the last is 12 + 204 + 30
  // = 246, which still fits a byte.
  for (int i = 0; i < 20; ++i) {
    // Greys that the cube lacks: 12 steps between each of its levels.
    auto level = static_cast<std::uint8_t>(12 + 51 * (i / 4) + 10 * (i % 4));
    log.entries.push_back({level, level, level, 0});
  }
  log.entries.insert(log.entries.end(), statics.begin() + 10, statics.end());
  // palVersion is not set above, so the default in TLogPalette has to be 0x300 or CreatePalette()
  // throws.
  return CreatePalette(log);
}

// Compares squared distances, at most 3 * 255 * 255 = 195075, so an int is enough. Among the
// static colours, (200, 200, 200) gives index 7: (192, 192, 192) is 192 away, (192, 220, 192) 528.
// An empty list also answers 0, so callers must not take the result as a valid index there.
int NearestPaletteIndex(const std::vector<TPaletteEntry>& entries, std::uint8_t r, std::uint8_t g,
                        std::uint8_t b) {
  int best = 0;
  int bestDistance = std::numeric_limits<int>::max();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    int dr = entries[i].peRed - r;
    int dg = entries[i].peGreen - g;
    int db = entries[i].peBlue - b;
    int distance = dr * dr + dg * dg + db * db;
    // Strictly less, so the lowest index wins among equally near or duplicate entries.
    if (distance < bestDistance) {
      bestDistance = distance;
      best = static_cast<int>(i);
      if (distance == 0) break;
    }
  }
  return best;
}

}  // namespace kapto
