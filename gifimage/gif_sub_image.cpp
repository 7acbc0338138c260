// SPDX-License-Identifier: GPL-3.0-or-later
#include "gifimage/gif_sub_image.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include "gifimage/dib_reader.h"
#include "gifimage/gif_defaults.h"
#include "gifimage/gif_exception.h"
#include "gifimage/gif_extension.h"
#include "gifimage/gif_header.h"
#include "gifimage/gif_image.h"
#include "gifimage/gif_messages.h"
#include "gifimage/lzw_encoder.h"
#include "gifimage/reduce_colors.h"
#include "platform/graphics/picture.h"

namespace kapto {

// Turns a bitmap into an indexed GIF image and writes it as extensions, descriptor, local colour
// table and LZW data. Assign() clears the image, sizes it, reduces colours where the format needs
// it and lets ImportPixels() choose a row importer. The pixels live in pixelData_ or, shared with
// the bitmap, in sharedPixels_; pixelDataSize_ holds for both, and writable access goes through
// OwnPixels(). DoSetBounds() keeps descriptor, pixel block and document screen in step. On saving,
// Prepare() must run before the descriptor is written.
TGIFSubImage::TGIFSubImage(TGIFImage* document)
    : TGIFItem(document),
      colorMap_(std::make_unique<TGIFLocalColorMap>(this)),
      extensionList_(std::make_unique<TGIFExtensionList>(document)) {}

TGIFSubImage::~TGIFSubImage() {
  // An image destroyed by its owner other than through the list leaves the
  // list first; the list itself always takes an image out before deleting it.
  if (document_) {
    // This object is already being destroyed, so the pointer handed back must be released; letting
    // it delete the image would destroy it a second time.
    if (auto owner = document_->Images().Remove(this)) owner.release();
  }
  // The members go with the image. Clear() is not run: resizing to 0 x 0
  // would grow the document's screen for an image that is going away, and
  // could raise while an exception is already unwinding.
}

void TGIFSubImage::Clear() {
  extensionList_->Clear();
  colorMap_->Clear();
  FreeImage();
  DoSetBounds(descriptor_.Left, descriptor_.Top, descriptor_.Width, 0);
  // Left and Top are kept, and so is the interlace bit in PackedFields.
  DoSetBounds(descriptor_.Left, descriptor_.Top, 0, 0);
  transparentFlag_ = false;
  // The pointer refers to an item of extensionList_, which was emptied above, so it must not
  // outlive that call.
  controlExtension_ = nullptr;
  FreeBitmap();
}

bool TGIFSubImage::GetEmpty() const {
  // In this const method PixelData() is the read-only overload, so asking does not force a copy of
  // shared pixels.
  return !PixelData() || pixelDataSize_ == 0 || descriptor_.Height == 0 || descriptor_.Width == 0;
}

void TGIFSubImage::NewImage() {
  // Both factors are widened before multiplying: 65535 x 65535 is 4294836225, too big for a 32-bit
  // int.
  const std::size_t size =
      static_cast<std::size_t>(descriptor_.Height) * static_cast<std::size_t>(descriptor_.Width);
  // While pixels are shared pixelData_ is empty, so the bitmap's rows are not zeroed here;
  // FreeImage() below lets go of them instead.
  if (pixelData_.data() && size == pixelDataSize_) {
    // A block of the right size is zeroed in place: big blocks cost more to
    // map afresh than to clear.
    std::memset(pixelData_.data(), 0, size);
    return;
  }
  FreeImage();
  if (size != 0) {
    // A fresh pixel buffer reads as zero without being cleared.
    pixelData_ = TPixelBuffer(size);
  }
  // Set last: if the allocation throws, FreeImage() has already left a size of 0 that matches the
  // missing block.
  pixelDataSize_ = size;
}

void TGIFSubImage::FreeImage() {
  pixelData_ = TPixelBuffer();
  sharedPixels_.reset();
  pixelDataSize_ = 0;
}

void TGIFSubImage::OwnPixels() {
  if (!sharedPixels_) return;
  // The copy is completed in a local buffer first, so a failed allocation leaves the shared pixels
  // in place. One memcpy from row 0 is enough because ImportRows8() shares only rows without
  // padding.
  TPixelBuffer own(pixelDataSize_);
  std::memcpy(own.data(), sharedPixels_->Row(0), pixelDataSize_);
  pixelData_ = std::move(own);
  sharedPixels_.reset();
}

void TGIFSubImage::NewBitmap() {
  FreeBitmap();
  bitmap_ = std::make_unique<TBitmap>();
}

void TGIFSubImage::FreeBitmap() {
  bitmap_.reset();
}

std::uint16_t TGIFSubImage::GetBounds(int index) const {
  switch (index) {
    case 1:
      return descriptor_.Left;
    case 2:
      return descriptor_.Top;
    case 3:
      return descriptor_.Width;
    case 4:
      return descriptor_.Height;
    default:
      return 0;
  }
}

void TGIFSubImage::SetBounds(int index, std::uint16_t value) {
  int left = descriptor_.Left, top = descriptor_.Top;
  int width = descriptor_.Width, height = descriptor_.Height;
  switch (index) {
    case 1:
      left = value;
      break;
    case 2:
      top = value;
      break;
    case 3:
      width = value;
      break;
    case 4:
      height = value;
      break;
    default:
      return;
  }
  DoSetBounds(left, top, width, height);
}

void TGIFSubImage::DoSetBounds(int left, int top, int width, int height) {
  // Must be worked out before the fields are overwritten. A mere move leaves the pixels and the
  // bitmap alone. The arguments must lie in 0 to 65535, as the casts below keep just the low 16
  // bits.
  const bool sizeChanged = width != descriptor_.Width || height != descriptor_.Height;
  descriptor_.Left = static_cast<std::uint16_t>(left);
  descriptor_.Top = static_cast<std::uint16_t>(top);
  descriptor_.Width = static_cast<std::uint16_t>(width);
  descriptor_.Height = static_cast<std::uint16_t>(height);
  if (sizeChanged) {
    FreeBitmap();
    FreeImage();
    NewImage();
  }
  if (!document_) return;
  bool warned = false;
  const int right = descriptor_.Left + descriptor_.Width;
  // A document that has no width yet takes the image's right edge silently. With Left 10 and Width
  // 100 the edge is 110: a screen 80 wide draws warnings and grows to 110, one of width 0 just
  // becomes 110.
  if (document_->Width() < right) {
    if (document_->Width() >= 1) {
      Warning(gsWarning, gif_messages::kImageWidthTooSmall);
      warned = true;
    }
    document_->SetWidth(right);
  }
  const int bottom = descriptor_.Top + descriptor_.Height;
  if (document_->Height() < bottom) {
    if (document_->Height() > 0) {
      Warning(gsWarning, gif_messages::kImageHeightTooSmall);
      warned = true;
    }
    document_->SetHeight(bottom);
  }
  if (warned) Warning(gsWarning, gif_messages::kImageExceedsScreen);
}

void TGIFSubImage::SetInterlaced(bool value) {
  if (value) {
    descriptor_.PackedFields |= 0x40;
  } else {
    descriptor_.PackedFields &= ~0x40;
  }
}

TGIFVersion TGIFSubImage::GetVersion() const {
  // The sort flag and extension blocks belong to GIF 89a, so either one raises the version that
  // the image needs.
  if (colorMap_->Sorted() || extensionList_->Count() > 0) return gv89a;
  return gv87a;
}

// The local map wins if it has colours, then the document's global map. With neither, the empty
// local map is returned, so the caller still gets a valid reference that it can add to.
TGIFColorMap& TGIFSubImage::GetActiveColorMap() {
  if (colorMap_->Count() > 0) return *colorMap_;
  if (document_ && document_->Header().ColorMap().Count() > 0)
    return document_->Header().ColorMap();
  return *colorMap_;
}

void TGIFSubImage::Assign(TPersistent* source) {
  // Must come before any branch, since each of the copies starts with Clear() and would wipe its
  // own source.
  if (source == this) return;
  if (!source) {
    Clear();
  } else if (auto* image = dynamic_cast<TGIFSubImage*>(source)) {
    AssignSubImage(*image);
  } else if (auto* bitmap = dynamic_cast<TBitmap*>(source)) {
    AssignBitmap(*bitmap);
  } else if (auto* picture = dynamic_cast<TPicture*>(source)) {
    // Runs the dispatch again on the graphic inside; a null graphic therefore clears the image.
    Assign(picture->Graphic());
  } else {
    // Other graphics would be drawn into a bitmap first; drawing is not
    // built, so they fail like any other unknown source.
    TGIFItem::Assign(source);
  }
}

void TGIFSubImage::AssignSubImage(const TGIFSubImage& source) {
  Clear();
  colorMap_->Assign(source.colorMap_.get());
  DoSetBounds(source.Left(), source.Top(), source.Width(), source.Height());
  descriptor_.PackedFields = source.descriptor_.PackedFields;
  // The source is const, so its shared pixels stay shared, while this image gets a block of its
  // own. Clear() and DoSetBounds() have just made that block the same size as the source's.
  if (source.PixelData() && PixelData()) {
    std::memcpy(PixelData(), source.PixelData(), pixelDataSize_);
  }
  if (source.bitmap_) {
    // Has to follow DoSetBounds(), which frees the bitmap whenever the size changes.
    NewBitmap();
    bitmap_->Assign(source.bitmap_.get());
  }
  transparentFlag_ = source.transparentFlag_;
}

void TGIFSubImage::AssignBitmap(TBitmap& source) {
  Clear();
  if (source.Empty()) return;
  // After Clear() both sizes are 0, so setting the width makes no pixels yet; the block appears
  // when the height follows.
  SetBounds(3, static_cast<std::uint16_t>(source.Width()));
  SetBounds(4, static_cast<std::uint16_t>(source.Height()));

  TPixelFormat format = source.PixelFormat();
  if (format == TPixelFormat::pf1bit || format == TPixelFormat::pf4bit ||
      format == TPixelFormat::pf8bit) {
    NewBitmap();
    bitmap_->Assign(&source);
  } else {
    const TColorReduction reduction =
        document_ ? document_->ColorReduction() : GIFImageDefaultColorReduction;
    const TDitherMode dither = document_ ? document_->DitherMode() : GIFImageDefaultDitherMode;
    const int bits = document_ ? document_->ReductionBits() : GIFImageDefaultColorReductionBits;
    bitmap_ = ReduceColors(source, reduction, dither, bits, nullptr);
    // The reduced bitmap decides which importer runs, not the source's format.
    format = bitmap_->PixelFormat();
  }
  // A new block rather than clearing the one SetBounds made: that one was
  // never touched, and the 8-bit import may not need a block of its own.
  FreeImage();
  NewImage();
  ReportProgress(TProgressStage::psStarting, 0);
  try {
    ImportPixels(*bitmap_, format);
  } catch (...) {
    // Closes the progress run that psStarting opened, so a listener is not left waiting when the
    // import fails.
    ReportProgress(TProgressStage::psEnding, 0);
    throw;
  }
  // A transparent source would get a transparent colour and a graphic
  // control extension here; captured pictures never are transparent, and
  // that extension is not built.
  ReportProgress(TProgressStage::psEnding, 100);
}

void TGIFSubImage::ImportPixels(TBitmap& bitmap, TPixelFormat format) {
  if (format != TPixelFormat::pf1bit && format != TPixelFormat::pf4bit &&
      format != TPixelFormat::pf8bit && format != TPixelFormat::pf24bit) {
    // Formats without an importer of their own are converted to 24 bits, which the default case
    // below reads as three bytes per pixel.
    format = TPixelFormat::pf24bit;
  }
  // `bitmap` is this image's own: converting it leaves the source as it was
  // (pixels it still shares are copied first).
  bitmap.SetPixelFormat(format);
  // Created after the conversion, so that it reads rows in the new format.
  const TDIBReader reader(bitmap);
  switch (format) {
    case TPixelFormat::pf8bit:
      // A DIB carries its own colour table, reached through the canvas handle; other bitmaps give
      // their colours through the palette.
      if (bitmap.HandleType() == TBitmapHandleType::bmDIB) {
        colorMap_->ImportDIBColors(bitmap.Canvas().Handle());
      } else {
        colorMap_->ImportPalette(bitmap.Palette());
      }
      ImportRows8(reader, bitmap);
      break;
    case TPixelFormat::pf4bit:
      colorMap_->ImportPalette(bitmap.Palette());
      ImportPackedRows(reader, 4);
      break;
    case TPixelFormat::pf1bit:
      colorMap_->ImportPalette(bitmap.Palette());
      ImportPackedRows(reader, 1);
      break;
    default:
      ImportRows24(reader);
      break;
  }
}

void TGIFSubImage::ImportRows8(const TDIBReader& reader, const TBitmap& bitmap) {
  const int width = Width(), height = Height();
  const HBITMAP image = bitmap.Handle();
  // Sharing needs one byte per pixel and a stride equal to the width. With rows padded to four
  // bytes, a width of 640 can be shared, while 641 has a stride of 644 and is copied row by row to
  // drop the padding.
  if (image && image->Format().bitsPerPixel == 8 &&
      image->Stride() == static_cast<std::size_t>(width) && image->Height() == height) {
    // Unpadded rows already are the pixel block: share them rather than
    // copying a screen's worth of bytes into fresh memory.
    pixelData_ = TPixelBuffer();
    sharedPixels_ = image;
    // Nothing is copied, but listeners still get the same progress steps as from the loop below.
    for (int y = 0; y < height; y += 32) RowProgress(y);
    return;
  }
  std::uint8_t* dest = pixelData_.data();
  for (int y = 0; y < height; ++y, dest += width) {
    RowProgress(y);
    std::memcpy(dest, reader.RowAddress(y), static_cast<std::size_t>(width));
  }
}

void TGIFSubImage::ImportPackedRows(const TDIBReader& reader, int bits) {
  const int width = Width(), height = Height();
  const int perByte = 8 / bits;
  const unsigned mask = (1u << bits) - 1;
  std::uint8_t* dest = pixelData_.data();
  for (int y = 0; y < height; ++y, dest += width) {
    RowProgress(y);
    const std::uint8_t* src = reader.RowAddress(y);
    // The shift brings the wanted index down to the low bits. With 4 bits, byte 0xA7 gives 0xA for
    // x = 0 (shift 4) and 7 for x = 1 (shift 0); with 1 bit, x = 9 reads the second byte with
    // shift 6.
    for (int x = 0; x < width; ++x)
      dest[x] =
          static_cast<std::uint8_t>((src[x / perByte] >> (8 - bits * (x % perByte + 1))) & mask);
  }
}

void TGIFSubImage::ImportRows24(const TDIBReader& reader) {
  // The last colours added, newest at the highest used slot; searched from
  // the newest backwards before the map itself.
  struct CachedColor {
    TColor color;
    std::uint8_t index;
  };
  constexpr int kCacheSize = 8;
  CachedColor cache[kCacheSize];
  // Starting at -1 puts the first colour in slot 0. The search below never reads slot -1, because
  // its loop does not run while cached is 0.
  int cached = 0, newest = -1;

  const int width = Width(), height = Height();
  std::uint8_t* dest = pixelData_.data();
  for (int y = 0; y < height; ++y, dest += width) {
    RowProgress(y);
    const std::uint8_t* src = reader.RowAddress(y);
    for (int x = 0; x < width; ++x, src += 3) {
      // 24-bit DIB pixels are stored as blue, green, red.
      const TColor color = RGB(src[2], src[1], src[0]);
      int index = -1;
      // Adding kCacheSize - 1 steps back one slot without going negative: from 0 it wraps to 7.
      for (int i = 0, slot = newest; i < cached; ++i, slot = (slot + kCacheSize - 1) % kCacheSize) {
        if (cache[slot].color == color) {
          index = cache[slot].index;
          break;
        }
      }
      if (index < 0) {
        index = colorMap_->AddUnique(color);
        newest = (newest + 1) % kCacheSize;
        // Once the ring is full this overwrites the colour that was added longest ago; a hit does
        // not renew an entry.
        cache[newest] = {color, static_cast<std::uint8_t>(index)};
        if (cached < kCacheSize) ++cached;
      }
      dest[x] = static_cast<std::uint8_t>(index);
    }
  }
}

void TGIFSubImage::RowProgress(int row) {
  // Reporting every 32nd row keeps the cost of the hook low. The division below needs a height
  // above 0, which holds because callers report from inside their row loops. For height 480, row
  // 32 gives (3200 + 240) / 480 = 7.
  if (row % 32 != 0 || !document_) return;
  const int height = Height();
  document_->ReportProgress(TProgressStage::psRunning, (row * 100 + height / 2) / height, false,
                            gif_messages::kConverting);
}

void TGIFSubImage::ReportProgress(TProgressStage stage, int percent) {
  if (document_) document_->ReportProgress(stage, percent, false, gif_messages::kConverting);
}

void TGIFSubImage::SaveToStream(TStream& stream) {
  // Extensions precede the image they apply to, and are written even if there are no pixels.
  extensionList_->SaveToStream(stream);
  if (GetEmpty()) return;
  Prepare();
  const TImageDescriptor& d = descriptor_;
  // Fields are written one byte at a time, low byte first, so neither struct padding nor the
  // machine's byte order reaches the file. Width 640 (0x0280) goes out as 0x80, 0x02.
  const std::uint8_t bytes[10] = {d.Separator,
                                  static_cast<std::uint8_t>(d.Left),
                                  static_cast<std::uint8_t>(d.Left >> 8),
                                  static_cast<std::uint8_t>(d.Top),
                                  static_cast<std::uint8_t>(d.Top >> 8),
                                  static_cast<std::uint8_t>(d.Width),
                                  static_cast<std::uint8_t>(d.Width >> 8),
                                  static_cast<std::uint8_t>(d.Height),
                                  static_cast<std::uint8_t>(d.Height >> 8),
                                  d.PackedFields};
  stream.WriteBuffer(bytes, sizeof bytes);
  colorMap_->SaveToStream(stream);
  Compress(stream);
}

void TGIFSubImage::Prepare() {
  std::uint8_t packed = descriptor_.PackedFields;
  if (colorMap_->Count() > 0) {
    // The size field holds bits per pixel minus one. An unsorted, interlaced image with 8 bits
    // gets 0x80 | 7 | 0x40 = 0xC7.
    packed = static_cast<std::uint8_t>(0x80 | (colorMap_->Sorted() ? 0x20 : 0) |
                                       ((colorMap_->GetBitsPerPixel() - 1) & 7) | (packed & 0x40));
  } else {
    // Drops the table, sort and size bits but keeps interlacing; a stale 0x80 would make a decoder
    // read image data as a colour table.
    packed &= 0x58;
  }
  descriptor_.PackedFields = packed;
}

void TGIFSubImage::Compress(TStream& stream) {
  int bitsPerPixel, colorCount;
  if (colorMap_->Count() > 0) {
    colorCount = colorMap_->Count();
    bitsPerPixel = colorMap_->GetBitsPerPixel();
  } else {
    // Without a local map the indices refer to the document's colours, so the code size comes from
    // there; 8 bits count as 256 colours.
    bitsPerPixel = document_ ? document_->GetBitsPerPixel() : 0;
    colorCount = 1 << bitsPerPixel;
  }
  const TGIFCompression compression =
      document_ ? document_->Compression() : GIFImageDefaultCompression;
  if (compression != gcLZW) throw GIFException(gif_messages::kUnsupportedCompression);
  TLZWEncoder encoder;
  // as_const selects the read-only PixelData(), so shared rows are encoded in place instead of
  // being copied first.
  encoder.Encode(stream, bitsPerPixel, Width(), Height(), GetInterlaced(),
                 std::as_const(*this).PixelData(), colorCount);
}

}  // namespace kapto
