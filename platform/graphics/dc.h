// SPDX-License-Identifier: GPL-3.0-or-later
// Device contexts (HDC): a drawing surface on a screen, a printer or a bitmap.
// Destroying a TDC releases it (ReleaseDC).
#pragma once

#include <memory>

#include "platform/graphics/bitmap_image.h"
#include "platform/graphics/palette.h"
#include "platform/graphics/types.h"

namespace kapto {

struct TBitmapInfo;
class TGlobalMemory;

// GetDeviceCaps indices and flags.
constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
constexpr int BITSPIXEL = 12;
constexpr int PLANES = 14;
constexpr int NUMCOLORS = 24;
constexpr int RASTERCAPS = 38;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;
constexpr int SIZEPALETTE = 104;
constexpr int RC_PALETTE = 0x0100;

class TDC {
 public:
  virtual ~TDC() = default;
  TDC() = default;
  TDC(const TDC&) = delete;
  TDC& operator=(const TDC&) = delete;

  // The device's pixel layout.
  virtual const TDeviceFormat& Format() const = 0;
  // The device's size in pixels (HORZRES, VERTRES).
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // The part that can be drawn, in the context's own coordinates.
  virtual TRect ClipRect() const { return Rect(0, 0, Width(), Height()); }
  // The pixels of `area` (context coordinates) in Format(); what lies
  // outside the device reads black.
  virtual TBitmapImage ReadArea(const TRect& area) = 0;
  // Draws `srcRect` of `src` stretched (nearest pixel) into `dest`.
  virtual void DrawImage(const TRect& dest, const TBitmapImage& src, const TRect& srcRect) = 0;
  // Draws `srcRect` (top-down coordinates) of the DIB held in `bits` into
  // `dest`, as DrawImage does. The context may give back the block's memory
  // while it reads the rows, so that a device that must copy the picture
  // never holds two whole copies of it. Answers false when the DIB cannot be
  // read.
  virtual bool DrawDIB(const TRect& dest, const TBitmapInfo& info, TGlobalMemory& bits,
                       const TRect& srcRect);
  // Direct access to the pixels when the context draws on memory (a bitmap).
  virtual TBitmapImage* Surface() { return nullptr; }

  // Device capabilities from the format and size; subclasses may add.
  virtual int GetDeviceCaps(int index) const;
  // The system palette of a palette device (its colormap), else empty.
  virtual std::vector<TPaletteEntry> SystemPalette() const { return Format().colormap; }

  // The palette selected into this context (SelectPalette/RealizePalette).
  HPALETTE selectedPalette;
};

}  // namespace kapto
