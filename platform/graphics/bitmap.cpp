// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/graphics/bitmap.h"

#include "platform/graphics/bmp_format.h"
#include "platform/graphics/errors.h"
#include "platform/graphics/pixel_rows.h"
#include "platform/graphics/screen.h"

namespace kapto {

namespace {

// The colours an indexed layout of `bits` gets when the pixels had none.
std::vector<TPaletteEntry> StandardColors(int bits) {
  if (bits == 1) return {{0, 0, 0, 0}, {255, 255, 255, 0}};
  const auto& statics = DefaultPaletteEntries();
  // Sixteen colours come from the two ends of the list: entries 0 to 7, then 12 onwards. A list of
  // twenty gives 8 + 8 = 16, a full 4-bit table, without entries 8 to 11.
  if (bits == 4) {
    std::vector<TPaletteEntry> vga(statics.begin(), statics.begin() + 8);
    vga.insert(vga.end(), statics.begin() + 12, statics.end());
    return vga;
  }
  return CreateHalftonePalette()->entries;
}

}  // namespace

// A device context over a bitmap: reads and draws its pixels.
class TBitmapDC final : public TDC {
 public:
  explicit TBitmapDC(TBitmap& bitmap) : bitmap_(bitmap) {}
  const TDeviceFormat& Format() const override { return bitmap_.Image().Format(); }
  int Width() const override { return bitmap_.Width(); }
  int Height() const override { return bitmap_.Height(); }
  TBitmapImage ReadArea(const TRect& area) override {
    const TBitmapImage& image = bitmap_.Image();
    TBitmapImage result(std::abs(area.Width()), std::abs(area.Height()), image.Format(),
                        image.Kind());
    StretchImage(result, Rect(0, 0, result.Width(), result.Height()), image, area);
    return result;
  }
  void DrawImage(const TRect& dest, const TBitmapImage& src, const TRect& srcRect) override {
    // MutableImage unshares first, so other holders of the handle keep their old pixels.
    StretchImage(bitmap_.MutableImage(), dest, src, srcRect);
  }
  TBitmapImage* Surface() override { return &bitmap_.MutableImage(); }

 private:
  TBitmap& bitmap_;
};

// Ties drawing to a bitmap: TCanvas draws through dc_, which asks the bitmap for its image on
// every call, so the canvas stays usable after SetSize or SetPixelFormat has replaced that image.
// It refers to the bitmap that owns it and must not outlive it.
class TBitmap::TBitmapCanvas final : public TCanvas {
 public:
  explicit TBitmapCanvas(TBitmap& bitmap) : bitmap_(bitmap), dc_(bitmap) {}
  TDC& Handle() override { return dc_; }

 protected:
  void Changed() override { bitmap_.Changed(); }

 private:
  TBitmap& bitmap_;
  TBitmapDC dc_;
};

// Starts with an empty image, not a null handle: the other methods dereference image_ without a
// test, so whatever replaces it must be non-null.
TBitmap::TBitmap()
    : image_(std::make_shared<TBitmapImage>(0, 0, Screen().Format(), TBitmapHandleType::bmDDB)) {}

// Defined here because destroying canvas_ needs the complete TBitmapCanvas, which the header
// merely declares.
TBitmap::~TBitmap() = default;

bool TBitmap::Empty() const {
  return image_->Empty();
}
int TBitmap::Width() const {
  return image_->Width();
}
int TBitmap::Height() const {
  return image_->Height();
}

void TBitmap::SetWidth(int value) {
  SetSize(value, Height());
}
void TBitmap::SetHeight(int value) {
  SetSize(Width(), value);
}

// Builds a new image and swaps it in, so holders of the old handle keep the old size, and a size
// the constructor refuses leaves this bitmap unchanged.
void TBitmap::SetSize(int width, int height) {
  if (width == Width() && height == Height()) return;
  const bool device = image_->Kind() == TBitmapHandleType::bmDDB;
  auto resized = std::make_shared<TBitmapImage>(
      width, height, device ? Screen().Format() : image_->Format(), image_->Kind());
  if (!image_->Empty() && !resized->Empty()) {
    // The shared part is copied one to one from the top left: going from 10 x 4 to 6 x 8 copies 6
    // x 4 pixels, and the four new rows stay zeroed.
    TRect shared = Rect(0, 0, std::min(width, Width()), std::min(height, Height()));
    StretchImage(*resized, shared, *image_, shared);
  }
  image_ = std::move(resized);
  Changed();
}

TPixelFormat PixelFormatOf(const TBitmapImage& image) {
  if (image.Kind() == TBitmapHandleType::bmDDB) return TPixelFormat::pfDevice;
  const TDeviceFormat& f = image.Format();
  switch (f.bitsPerPixel) {
    case 1:
      return TPixelFormat::pf1bit;
    case 4:
      return TPixelFormat::pf4bit;
    case 8:
      return TPixelFormat::pf8bit;
    case 16:
      // Depth alone does not settle 16 bits, so the whole layout is compared; one that matches
      // neither is pfCustom.
      if (f == TDeviceFormat::Rgb555()) return TPixelFormat::pf15bit;
      if (f == TDeviceFormat::Rgb565()) return TPixelFormat::pf16bit;
      return TPixelFormat::pfCustom;
    case 24:
      return TPixelFormat::pf24bit;
    case 32:
      return f == TDeviceFormat::TrueColor32() ? TPixelFormat::pf32bit : TPixelFormat::pfCustom;
    default:
      return TPixelFormat::pfCustom;
  }
}

TDeviceFormat DIBFormat(TPixelFormat format) {
  switch (format) {
    case TPixelFormat::pf1bit:
      return TDeviceFormat::DIB(1);
    case TPixelFormat::pf4bit:
      return TDeviceFormat::DIB(4);
    case TPixelFormat::pf8bit:
      return TDeviceFormat::DIB(8);
    case TPixelFormat::pf15bit:
      return TDeviceFormat::DIB(16);
    case TPixelFormat::pf16bit:
      return TDeviceFormat::Rgb565();
    case TPixelFormat::pf24bit:
      return TDeviceFormat::DIB(24);
    case TPixelFormat::pf32bit:
      return TDeviceFormat::DIB(32);
    default:
      throw EInvalidGraphic("Invalid pixel format");
  }
}

TPixelFormat TBitmap::PixelFormat() const {
  return PixelFormatOf(*image_);
}

TBitmapHandleType TBitmap::HandleType() const {
  return image_->Kind();
}

void TBitmap::SetPixelFormat(TPixelFormat format) {
  if (format == PixelFormat()) return;
  if (format == TPixelFormat::pfDevice) {
    image_ = std::make_shared<TBitmapImage>(
        ConvertImage(*image_, Screen().Format(), TBitmapHandleType::bmDDB));
    palette_.reset();
    Changed();
    return;
  }
  TDeviceFormat target = DIBFormat(format);
  if (target.bitsPerPixel <= 8) {
    // The colour table: the palette set on the bitmap, else the pixels' own
    // colours when they fit, else the standard ones.
    const std::size_t size = std::size_t{1} << target.bitsPerPixel;
    // Without a set palette, 2 own colours fit the 16 of pf4bit and are kept; 256 do not fit, and
    // StandardColors supplies the table.
    const auto& own = image_->Format().colormap;
    std::vector<TPaletteEntry> colors;
    if (palette_)
      colors = palette_->entries;
    else if (!own.empty() && own.size() <= size)
      colors = own;
    else
      colors = StandardColors(target.bitsPerPixel);
    target = TDeviceFormat::DIB(target.bitsPerPixel, std::move(colors));
  }
  // Converting in place would change the pixels under other holders, so the sharing test must stay
  // on the left of ||. A shared image, or one ConvertInPlace declines, is converted into a new
  // image instead.
  if (image_.use_count() > 1 || !ConvertInPlace(*image_, target, TBitmapHandleType::bmDIB))
    image_ =
        std::make_shared<TBitmapImage>(ConvertImage(*image_, target, TBitmapHandleType::bmDIB));
  palette_.reset();
  Changed();
}

// A use count above 1 means another bitmap or a handle from Handle() still holds the image, so
// this bitmap moves to its own copy. Row pointers taken earlier then still point into the shared
// image.
TBitmapImage& TBitmap::MutableImage() {
  if (image_.use_count() > 1) image_ = std::make_shared<TBitmapImage>(*image_);
  return *image_;
}

std::uint8_t* TBitmap::ScanLine(int row) {
  if (row < 0 || row >= Height()) throw EInvalidGraphic("Scan line index out of range");
  return MutableImage().Row(row);
}

const std::uint8_t* TBitmap::ScanLine(int row) const {
  if (row < 0 || row >= Height()) throw EInvalidGraphic("Scan line index out of range");
  return image_->Row(row);
}

TCanvas& TBitmap::Canvas() {
  if (!canvas_) canvas_ = std::make_unique<TBitmapCanvas>(*this);
  return *canvas_;
}

HPALETTE TBitmap::Palette() const {
  if (palette_) return palette_;
  const auto& colormap = image_->Format().colormap;
  if (colormap.empty()) return nullptr;
  return CreatePalette({0x300, colormap});
}

void TBitmap::SetPalette(HPALETTE palette) {
  palette_ = std::move(palette);
  if (palette_ && image_->Kind() == TBitmapHandleType::bmDIB &&
      image_->Format().bitsPerPixel <= 8) {
    // Pixel values stay as they are; the new table gives them other colours. Unsharing first keeps
    // the colours of other holders.
    auto& colormap = MutableImage().Format().colormap;
    colormap = palette_->entries;
    // The table needs an entry for each pixel value: a palette of 20 is padded to 256 at 8 bits
    // and cut to 16 at 4 bits.
    colormap.resize(std::size_t{1} << image_->Format().bitsPerPixel);
  }
  Changed();
}

void TBitmap::SetHandle(HBITMAP handle) {
  image_ = handle
               ? std::move(handle)
               : std::make_shared<TBitmapImage>(0, 0, Screen().Format(), TBitmapHandleType::bmDDB);
  Changed();
}

HBITMAP TBitmap::ReleaseHandle() {
  HBITMAP handle = std::move(image_);
  // The move left image_ null, so an empty image of the same format and kind takes its place.
  image_ = std::make_shared<TBitmapImage>(0, 0, handle->Format(), handle->Kind());
  return handle;
}

HPALETTE TBitmap::ReleasePalette() {
  HPALETTE palette = Palette();
  palette_.reset();
  return palette;
}

void TBitmap::Dormant() {
  MutableImage();
}

void TBitmap::FreeImage() {
  // References obtained from Canvas() end here. The pixels stay, and the next Canvas() call starts
  // with a default pen and brush.
  canvas_.reset();
}

void TBitmap::Assign(TPersistent* source) {
  if (source == nullptr) {
    SetHandle(nullptr);
    palette_.reset();
    return;
  }
  if (auto* bitmap = dynamic_cast<TBitmap*>(source)) {
    if (bitmap == this) return;
    // Copies the handle, not the pixels: both bitmaps share one image until either writes through
    // MutableImage.
    image_ = bitmap->image_;
    palette_ = bitmap->palette_;
    SetTransparent(bitmap->Transparent());
    Changed();
    return;
  }
  TGraphic::Assign(source);
}

void TBitmap::SaveToStream(TStream& stream) {
  WriteBMP(stream, *image_);
}

void TBitmap::LoadFromStream(TStream& stream) {
  // ReadBMP raises before the assignment, so a bad file leaves the present picture in place.
  image_ = std::make_shared<TBitmapImage>(ReadBMP(stream));
  palette_.reset();
  Changed();
}

}  // namespace kapto
