// SPDX-License-Identifier: GPL-3.0-or-later
// TBitmap: a picture made of pixels, device-dependent (the screen's layout)
// or device-independent (a standard layout), with its canvas and palette.
#pragma once

#include <memory>

#include "platform/graphics/bitmap_image.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/graphic.h"
#include "platform/graphics/palette.h"

namespace kapto {

enum class TPixelFormat {
  pfDevice,
  pf1bit,
  pf4bit,
  pf8bit,
  pf15bit,
  pf16bit,
  pf24bit,
  pf32bit,
  pfCustom
};

class TBitmap : public TGraphic {
 public:
  TBitmap();
  ~TBitmap() override;
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  std::string ClassName() const override { return "TBitmap"; }
  bool Empty() const override;
  int Width() const override;
  int Height() const override;
  // Resizing keeps the layout (a device-independent bitmap stays so; an
  // empty bitmap becomes one in the screen's layout) and the pixels of the
  // part both sizes share; new pixels are black. A negative size raises
  // EInvalidGraphic.
  void SetWidth(int value) override;
  void SetHeight(int value) override;
  void SetSize(int width, int height);

  // pfDevice while the bitmap is device-dependent. Setting a format converts
  // the pixels in place into a device-independent bitmap of that format
  // (pfDevice converts back to the screen's layout); pfCustom raises.
  TPixelFormat PixelFormat() const;
  void SetPixelFormat(TPixelFormat format);
  TBitmapHandleType HandleType() const;

  // Row r of the pixels, row 0 the top. The writable form unshares the pixels.
  std::uint8_t* ScanLine(int row);
  const std::uint8_t* ScanLine(int row) const;

  TCanvas& Canvas();

  // The palette: a device-independent bitmap of 8 bits or fewer has one made
  // from its colour table; a device-dependent bitmap on a palette screen has
  // the system palette; others have none. Setting it on an indexed bitmap
  // replaces the colour table by the palette's entries.
  HPALETTE Palette() const;
  void SetPalette(HPALETTE palette);

  // The pixels' handle; assigning one adopts it (shared with its other holders).
  HBITMAP Handle() const { return image_; }
  void SetHandle(HBITMAP handle);
  // Gives up the handle or the palette: the bitmap is then empty, respectively
  // without palette, until they are put back.
  HBITMAP ReleaseHandle();
  HPALETTE ReleasePalette();

  // Gives the bitmap a private device-independent image, shared with no other
  // bitmap (Dormant), and lets go of what drew on it (FreeImage).
  void Dormant();
  void FreeImage();

  void Assign(TPersistent* source) override;  // shares pixels with a TBitmap source

  // BMP: load any uncompressed 1/4/8/16/24/32-bit file; save at the bitmap's
  // own depth (16 bits as 5-5-5), nothing at all for a bitmap without pixels.
  void SaveToStream(TStream& stream) override;
  void LoadFromStream(TStream& stream) override;

  // The image for writing: unshared first (copy on write).
  TBitmapImage& MutableImage();
  const TBitmapImage& Image() const { return *image_; }

 private:
  class TBitmapCanvas;
  HBITMAP image_;
  HPALETTE palette_;  // set explicitly; else derived from the image
  std::unique_ptr<TBitmapCanvas> canvas_;
};

TPixelFormat PixelFormatOf(const TBitmapImage& image);
// The device-independent layout of a pixel format (pf1bit..pf32bit).
TDeviceFormat DIBFormat(TPixelFormat format);

}  // namespace kapto
