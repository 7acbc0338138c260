#include "gifimage/dib_writer.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "gifimage/gif_exception.h"
#include "gifimage/gif_messages.h"
#include "platform/graphics/dib.h"
#include "platform/graphics/errors.h"

namespace kapto {

namespace {

constexpr std::size_t kFileHeaderSize = sizeof(TBitmapFileHeader);

int BitsOf(TPixelFormat format) {
  return format == TPixelFormat::pf8bit ? 8 : 24;
}

// The BMP file that the file header, info block and pixel block make, read
// in place, so that the pixels are not copied once more before the bitmap
// takes them.
class TBlockStream final : public TStream {
 public:
  TBlockStream(const TBitmapFileHeader& file, const std::uint8_t* info, std::size_t infoSize,
               const std::uint8_t* pixels, std::size_t pixelSize)
      : pieces_{{reinterpret_cast<const std::uint8_t*>(&file), kFileHeaderSize},
                {info, infoSize},
                {pixels, pixelSize}} {}

  std::size_t Read(void* buffer, std::size_t count) override {
    auto* out = static_cast<std::uint8_t*>(buffer);
    std::size_t done = 0, start = 0;
    for (const Piece& piece : pieces_) {
      const std::size_t end = start + piece.size;
      if (position_ < end && done < count) {
        const std::size_t offset = position_ - start;
        const std::size_t n = std::min(count - done, piece.size - offset);
        std::memcpy(out + done, piece.data + offset, n);
        done += n;
        position_ += n;
      }
      start = end;
    }
    return done;
  }
  std::size_t Write(const void*, std::size_t) override { return 0; }
  std::int64_t Position() const override { return static_cast<std::int64_t>(position_); }
  void SetPosition(std::int64_t position) override {
    position_ = static_cast<std::size_t>(std::clamp<std::int64_t>(position, 0, Size()));
  }
  std::int64_t Size() const override {
    return static_cast<std::int64_t>(pieces_[0].size + pieces_[1].size + pieces_[2].size);
  }

 private:
  struct Piece {
    const std::uint8_t* data;
    std::size_t size;
  };
  Piece pieces_[3];
  std::size_t position_ = 0;
};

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

void TDIBWriter::MakeBlocks() {
  const int bits = BitsOf(format_);
  const int colors = bits == 8 ? 256 : 0;
  infoBlockSize_ = sizeof(TBitmapInfoHeader) + static_cast<std::size_t>(colors) * sizeof(TRGBQuad);
  infoBlock_ = std::make_unique<std::uint8_t[]>(infoBlockSize_);  // zeroed

  TBitmapInfoHeader header;
  header.biWidth = static_cast<std::int32_t>(pixelWidth_);
  header.biHeight = pixelHeight_;
  header.biBitCount = static_cast<std::uint16_t>(bits);
  if (colors > 0) {
    TPaletteEntry entries[256];
    const unsigned n = sourcePalette_ ? GetPaletteEntries(sourcePalette_, 0, 256, entries) : 0;
    header.biClrUsed = 256;
    header.biClrImportant = sourcePalette_ ? PaletteCount(sourcePalette_) : 0;
    auto* table = reinterpret_cast<TRGBQuad*>(infoBlock_.get() + sizeof header);
    for (unsigned i = 0; i < n; ++i) {
      table[i] = TRGBQuad{entries[i].peBlue, entries[i].peGreen, entries[i].peRed, 0};
    }
  }
  std::memcpy(infoBlock_.get(), &header, sizeof header);

  stride_ = ((static_cast<std::size_t>(pixelWidth_) * bits + 31) & ~std::size_t{31}) / 8;
  pixelBlockSize_ = stride_ * static_cast<std::size_t>(pixelHeight_);
  pixelBlock_.reset(new (std::nothrow) std::uint8_t[pixelBlockSize_]);
  if (!pixelBlock_) {
    infoBlock_.reset();
    throw EOutOfResources(gif_messages::kFailedDIBMemory);
  }
}

std::uint8_t* TDIBWriter::RowAddress(int row) {
  if (!pixelBlock_) MakeBlocks();
  if (row < 0 || row >= pixelHeight_) throw EInvalidGraphic("Scan line index out of range");
  return pixelBlock_.get() + static_cast<std::size_t>(pixelHeight_ - 1 - row) * stride_;
}

void TDIBWriter::Store() {
  if (!pixelBlock_) return;
  TBitmapFileHeader file;
  file.bfOffBits = static_cast<std::uint32_t>(kFileHeaderSize + infoBlockSize_);
  file.bfSize = static_cast<std::uint32_t>(file.bfOffBits + pixelBlockSize_);
  TBlockStream stream(file, infoBlock_.get(), infoBlockSize_, pixelBlock_.get(), pixelBlockSize_);
  bitmap_.LoadFromStream(stream);
  pixelBlock_.reset();
  infoBlock_.reset();
}

}  // namespace kapto
