// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/dib_print.h"

#include "platform/graphics/errors.h"
#include "platform/graphics/screen.h"

namespace kapto {
namespace {

bool HasPalette(const TDC& dc) {
  return (dc.GetDeviceCaps(RASTERCAPS) & RC_PALETTE) != 0;
}

// The pixel block, or none when there is no memory for it: the transfer
// then draws nothing.
std::unique_ptr<TGlobalMemory> AllocateBits(std::size_t size) {
  try {
    return std::make_unique<TGlobalMemory>(size);
  } catch (const EOutOfResources&) {
    return nullptr;
  }
}

// Puts the handle and the palette back into the bitmap when the print ends,
// however it ends.
class THandleLoan {
 public:
  THandleLoan(TDIBPrint& print, TBitmap& bitmap) : print_(print), bitmap_(bitmap) {}
  ~THandleLoan() {
    bitmap_.SetHandle(print_.BitmapHandle);
    bitmap_.SetPalette(print_.PaletteHandle);
  }
  THandleLoan(const THandleLoan&) = delete;
  THandleLoan& operator=(const THandleLoan&) = delete;

 private:
  TDIBPrint& print_;
  TBitmap& bitmap_;
};

}  // namespace

void TDIBPrint::PrintBitmap(TCanvas& canvas, std::uint16_t x, std::uint16_t y, std::uint16_t width,
                            std::uint16_t height, TBitmap& sourceBitmap) {
  BitmapWidth = sourceBitmap.Width();
  ScreenDC = GetDC();
  ScreenHasPalette = HasPalette(*ScreenDC);
  ScreenDC.reset();

  InfoSize = ScreenHasPalette ? PaletteInfoSize : TrueColorInfoSize;
  Info = std::make_unique<std::uint8_t[]>(static_cast<std::size_t>(InfoSize));
  FillHeader(BitmapWidth, sourceBitmap.Height());

  BitmapHandle = sourceBitmap.ReleaseHandle();
  PaletteHandle = sourceBitmap.ReleasePalette();
  const THandleLoan loan(*this, sourceBitmap);

  // The transfer reports nothing: a step that fails leaves the page without
  // the picture, and the job still ends.
  try {
    ReadScreenPixels();
    Transfer(canvas.Handle(), x, y, width, height);
  } catch (const std::exception&) {
    ScreenDC.reset();
  }

  if (BitsHandle) BitsHandle->Unlock();
  BitsHandle.reset();
  Bits = nullptr;
  Info.reset();
}

TRGBQuad* TDIBPrint::ColorTable() {
  return reinterpret_cast<TRGBQuad*>(Info.get() + sizeof(TBitmapInfoHeader));
}

// The header of the DIB; GetDIBits completes its image size.
void TDIBPrint::FillHeader(int width, int height) {
  TBitmapInfoHeader& header = InfoBlock().bmiHeader;
  header.biSize = sizeof(TBitmapInfoHeader);
  header.biWidth = width;
  header.biHeight = height;
  header.biPlanes = 1;
  header.biBitCount = ScreenHasPalette ? 8 : 24;
  header.biCompression = BI_RGB;
  header.biSizeImage = 0;
  header.biXPelsPerMeter = 0;
  header.biYPelsPerMeter = 0;
  header.biClrUsed = ScreenHasPalette ? 256 : 0;
  header.biClrImportant = ScreenHasPalette ? 256 : 0;
}

// The bitmap's pixels as the DIB, read through the screen's context with
// the bitmap's palette realized there on a palette screen.
void TDIBPrint::ReadScreenPixels() {
  ScreenDC = GetDC();
  if (ScreenHasPalette) {
    OldPalette = SelectPalette(*ScreenDC, PaletteHandle, true);
    RealizePalette(*ScreenDC);
  }
  const auto lines = static_cast<unsigned>(InfoBlock().bmiHeader.biHeight);
  GetDIBits(*ScreenDC, BitmapHandle, 0, lines, nullptr, &InfoBlock(), DIB_RGB_COLORS);
  BitsHandle = AllocateBits(InfoBlock().bmiHeader.biSizeImage);
  Bits = BitsHandle ? BitsHandle->Lock() : nullptr;
  if (Bits) GetDIBits(*ScreenDC, BitmapHandle, 0, lines, Bits, &InfoBlock(), DIB_RGB_COLORS);
  if (ScreenHasPalette) {
    UseSystemPalette();
    SelectPalette(*ScreenDC, OldPalette, true);
    RealizePalette(*ScreenDC);
  }
  ScreenDC.reset();
}

// The colour table takes the screen's system palette: the indices the
// pixels hold are the system palette's.
void TDIBPrint::UseSystemPalette() {
  PaletteEntries = std::make_unique<TPaletteEntry[]>(256);
  PaletteCount = static_cast<int>(GetSystemPaletteEntries(*ScreenDC, 0, 256, PaletteEntries.get()));
  TRGBQuad* colors = ColorTable();
  for (int i = 0; i < PaletteCount; ++i) colors[i] = RGBQuadOf(PaletteEntries[i]);
  PaletteEntries.reset();
}

void TDIBPrint::Transfer(TDC& dc, int x, int y, int width, int height) {
  PrinterHasPalette = HasPalette(dc);
  if (PrinterHasPalette) {
    OldPalette = SelectPalette(dc, PaletteHandle, true);
    RealizePalette(dc);
  }
  // The block goes to the device whole: it may give the memory back while
  // it reads the rows.
  if (BitsHandle)
    StretchDIBits(dc, x, y, width, height, 0, 0, BitmapWidth, InfoBlock().bmiHeader.biHeight,
                  *BitsHandle, &InfoBlock(), DIB_RGB_COLORS, SRCCOPY);
  if (PrinterHasPalette) {
    SelectPalette(dc, OldPalette, true);
    RealizePalette(dc);
  }
}

}  // namespace kapto
