// SPDX-License-Identifier: GPL-3.0-or-later
#include "gifimage/dib_writer.h"

#include <cstring>

#include "gifimage/gif_exception.h"
#include "gifimage/gif_messages.h"
#include "platform/graphics/dib.h"
#include "platform/graphics/errors.h"

namespace kapto {

namespace {

// Only two formats get this far, because the constructor rejects the others; so whatever is not
// 8-bit is 24-bit.
int BitsOf(TPixelFormat format) {
  return format == TPixelFormat::pf8bit ? 8 : 24;
}

}  // namespace

TDIBWriter::TDIBWriter(TBitmap& bitmap, TPixelFormat format, int width, int height,
                       HPALETTE palette)
    : TDIB(bitmap, format), sourcePalette_(std::move(palette)) {
  if (format != TPixelFormat::pf8bit && format != TPixelFormat::pf24bit) {
    throw GIFException(gif_messages::kUnsupportedPixelFormat);
  }
  if (width == 0 || height == 0) throw GIFException(gif_messages::kInvalidDimensions);
  pixelWidth_ = static_cast<unsigned>(width);
  pixelHeight_ = height;
}

// Runs once per built image, from RowAddress. The info block comes first because the pixel block's
// layout takes its colours from the table in it.
void TDIBWriter::MakeBlocks() {
  const int bits = BitsOf(format_);
  const int colors = bits == 8 ? 256 : 0;
  const std::size_t infoBlockSize =
      sizeof(TBitmapInfoHeader) + static_cast<std::size_t>(colors) * sizeof(TRGBQuad);
  infoBlock_ = std::make_unique<std::uint8_t[]>(infoBlockSize);  // zeroed

  TBitmapInfoHeader header;
  header.biWidth = static_cast<std::int32_t>(pixelWidth_);
  header.biHeight = pixelHeight_;
  header.biBitCount = static_cast<std::uint16_t>(bits);
  if (colors > 0) {
    TPaletteEntry entries[256];
    // Fewer than 256 entries may come back. The loop below fills only those, and the rest of the
    // table keeps the zeros it was allocated with, which is black.
    const unsigned n = sourcePalette_ ? GetPaletteEntries(sourcePalette_, 0, 256, entries) : 0;
    header.biClrUsed = 256;
    header.biClrImportant = sourcePalette_ ? PaletteCount(sourcePalette_) : 0;
    auto* table = reinterpret_cast<TRGBQuad*>(infoBlock_.get() + sizeof header);
    for (unsigned i = 0; i < n; ++i) {
      table[i] = RGBQuadOf(entries[i]);
    }
  }
  // Copied only now, because the colour counts are set above for 8-bit images.
  std::memcpy(infoBlock_.get(), &header, sizeof header);

  // The pixel block is the bitmap's own image, rows top row first, so that
  // storing it hands the memory over without a copy.
  const auto* table = reinterpret_cast<const TRGBQuad*>(infoBlock_.get() + sizeof header);
  // For 24 bits the count is 0, so the layout gets no colours.
  TDeviceFormat layout =
      TDeviceFormat::DIB(bits, ColorTableEntries(table, static_cast<std::size_t>(colors)));
  try {
    pixelBlock_ = std::make_unique<TBitmapImage>(static_cast<int>(pixelWidth_), pixelHeight_,
                                                 std::move(layout), TBitmapHandleType::bmDIB);
  } catch (const EOutOfResources&) {
    // pixelBlock_ is still null here, so dropping the info block returns the writer to its state
    // before the call, and a later RowAddress tries again.
    infoBlock_.reset();
    throw EOutOfResources(gif_messages::kFailedDIBMemory);
  }
}

std::uint8_t* TDIBWriter::RowAddress(int row) {
  // The blocks are made before the row is checked, so even a call that throws for its row leaves
  // an image for Store to hand over.
  if (!pixelBlock_) MakeBlocks();
  if (row < 0 || row >= pixelHeight_) throw EInvalidGraphic("Scan line index out of range");
  return pixelBlock_->Row(row);
}

void TDIBWriter::Store() {
  // No row was ever asked for, so there is nothing to store and the bitmap keeps its image.
  if (!pixelBlock_) return;
  bitmap_.SetHandle(std::make_shared<TBitmapImage>(std::move(*pixelBlock_)));
  // The image has been moved out, so its empty shell must go: RowAddress takes a non-null
  // pixelBlock_ as ready for use and would otherwise not build a new one.
  pixelBlock_.reset();
  infoBlock_.reset();
}

}  // namespace kapto
