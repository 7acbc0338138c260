// SPDX-License-Identifier: GPL-3.0-or-later
// TDIBPrint: puts a bitmap on a device context (here the printer's) through
// a device-independent bitmap. The DIB's depth follows the screen: a palette
// screen gives 8 bits with the system palette's colours, any other 24 bits.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/dib.h"
#include "platform/graphics/global_memory.h"

namespace kapto {

class TDIBPrint {
 public:
  // Draws the whole of `sourceBitmap` stretched into the rectangle at
  // (x, y) of `width` x `height` device pixels of `canvas`. The bitmap's
  // handle and palette are taken out of it for the call and put back at the
  // end. Reports nothing: when a step fails, nothing is drawn.
  void PrintBitmap(TCanvas& canvas, std::uint16_t x, std::uint16_t y, std::uint16_t width,
                   std::uint16_t height, TBitmap& sourceBitmap);

  int BitmapWidth = 0;
  std::unique_ptr<TDC> ScreenDC;
  bool ScreenHasPalette = false;
  bool PrinterHasPalette = false;
  int InfoSize = 0;
  std::unique_ptr<std::uint8_t[]> Info;  // a TBitmapInfo of InfoSize bytes
  HBITMAP BitmapHandle;
  HPALETTE PaletteHandle;
  HPALETTE OldPalette;
  std::unique_ptr<TGlobalMemory> BitsHandle;
  void* Bits = nullptr;
  int PaletteCount = 0;
  std::unique_ptr<TPaletteEntry[]> PaletteEntries;

 private:
  TBitmapInfo& InfoBlock() { return *reinterpret_cast<TBitmapInfo*>(Info.get()); }
  TRGBQuad* ColorTable();
  void FillHeader(int width, int height);
  void ReadScreenPixels();
  void UseSystemPalette();
  void Transfer(TDC& dc, int x, int y, int width, int height);
};

// The sizes of the BITMAPINFO block: the header and 256 colours for a
// palette screen, else the header and one spare entry.
constexpr int PaletteInfoSize = 40 + 256 * 4;
constexpr int TrueColorInfoSize = 40 + 4;

}  // namespace kapto
