// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/graphics/dib.h"

#include <cstring>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/global_memory.h"
#include "platform/graphics/pixel_rows.h"

namespace kapto {

namespace {

// Moves pixels between bitmaps and DIBs in the caller's memory. On the way out, GetDIBits takes a
// target layout from TargetLayout, writes its colours behind the header and converts the rows
// asked for. On the way in, DIBLayout checks the header and reads the colours, ImageFromDIB copies
// the rows into an image, and StretchDIBits draws it; the overload for a TGlobalMemory hands the
// block to the device instead. Both directions find the colour table directly behind the header.
TRGBQuad* ColorTable(TBitmapInfo* info) {
  return reinterpret_cast<TRGBQuad*>(reinterpret_cast<std::uint8_t*>(info) +
                                     sizeof(TBitmapInfoHeader));
}

const TRGBQuad* ColorTable(const TBitmapInfo* info) {
  return reinterpret_cast<const TRGBQuad*>(reinterpret_cast<const std::uint8_t*>(info) +
                                           sizeof(TBitmapInfoHeader));
}

// The layout of a DIB of `bits`, with the colours an indexed one gets: the
// palette selected into the context, else the bitmap's own colours, else
// the standard ones.
TDeviceFormat TargetLayout(TDC& dc, const TBitmapImage& image, int bits) {
  if (bits > 8) return TDeviceFormat::DIB(bits);
  if (dc.selectedPalette) return TDeviceFormat::DIB(bits, dc.selectedPalette->entries);
  // DIB() fits these colours to the depth, so a 256-colour bitmap read at 4 bits keeps only its
  // first 16 entries.
  if (!image.Format().colormap.empty()) return TDeviceFormat::DIB(bits, image.Format().colormap);
  return TDeviceFormat::DIB(bits,
                            bits == 8 ? CreateHalftonePalette()->entries : DefaultPaletteEntries());
}

}  // namespace

// Serves up to three calls in a row on the same `info`: with biBitCount 0 it describes the bitmap,
// with a depth but no `bits` it adds the size and colour table, and with `bits` it also copies
// rows.
int GetDIBits(TDC& dc, const HBITMAP& bitmap, unsigned startScan, unsigned lines, void* bits,
              TBitmapInfo* info, unsigned usage) {
  if (!bitmap || info == nullptr || usage != DIB_RGB_COLORS) return 0;
  TBitmapInfoHeader& header = info->bmiHeader;
  const TBitmapImage& image = *bitmap;
  // This answer leaves the colour table untouched, so a bare header is room enough; later calls
  // see the depth set here and go on below.
  if (header.biBitCount == 0) {
    header.biWidth = image.Width();
    header.biHeight = image.Height();
    header.biPlanes = 1;
    header.biBitCount = static_cast<std::uint16_t>(image.Format().bitsPerPixel);
    header.biCompression = BI_RGB;
    header.biSizeImage =
        static_cast<std::uint32_t>(RowBytes(image.Width(), header.biBitCount) * image.Height());
    // An empty bitmap still answers 1, because 0 means failure.
    return image.Height() > 0 ? image.Height() : 1;
  }
  const int depth = header.biBitCount;
  if (!TDeviceFormat::IsDIBDepth(depth) || header.biCompression != BI_RGB) return 0;
  const TDeviceFormat layout = TargetLayout(dc, image, depth);
  const std::size_t stride = RowBytes(image.Width(), depth);
  // The size of the whole picture, even when `lines` asks for fewer rows. Row size follows the
  // bitmap's width, not the header's biWidth.
  header.biSizeImage = static_cast<std::uint32_t>(stride * image.Height());
  // Done before the test of `bits`, so that a call without a buffer gets the colours too.
  for (std::size_t i = 0; i < layout.colormap.size(); ++i)
    ColorTable(info)[i] = RGBQuadOf(layout.colormap[i]);
  if (bits == nullptr) return image.Height() > 0 ? image.Height() : 1;

  const auto height = static_cast<unsigned>(image.Height());
  if (startScan >= height) return 0;
  // The check above keeps this unsigned subtraction from wrapping. With 100 rows, startScan 90 and
  // 20 lines, 10 rows are copied.
  const unsigned count = std::min(lines, height - startScan);
  // Row by row straight into the caller's block: no converted copy of the
  // whole picture in between.
  TRowConverter converter(image.Format(), layout);
  auto* out = static_cast<std::uint8_t*>(bits);
  for (unsigned i = 0; i < count; ++i) {
    // Scans count from the bottom while image rows count from the top: in 100 rows, scan 10 is row
    // 89. The first row asked for goes to the start of `bits`, whatever startScan is.
    const int y = static_cast<int>(height - 1 - (startScan + i));
    converter.Convert(image.Row(y), out + static_cast<std::size_t>(i) * stride, image.Width());
  }
  return static_cast<int>(count);
}

std::vector<TPaletteEntry> ColorTableEntries(const TRGBQuad* table, std::size_t count) {
  std::vector<TPaletteEntry> entries(count);
  for (std::size_t i = 0; i < count; ++i) entries[i] = PaletteEntryOf(table[i]);
  return entries;
}

std::optional<TDeviceFormat> DIBLayout(const TBitmapInfo& info) {
  const TBitmapInfoHeader& header = info.bmiHeader;
  const int depth = header.biBitCount;
  if (!TDeviceFormat::IsDIBDepth(depth) || header.biWidth < 0) return std::nullopt;
  std::vector<TPaletteEntry> colors;
  // A biClrUsed of 0 or beyond the depth's maximum means a full table. At 8 bits a biClrUsed of 16
  // reads just 16 entries, and DIB() fills the other 240.
  if (depth <= 8) {
    const std::uint32_t size = 1u << depth;
    const std::uint32_t used =
        header.biClrUsed && header.biClrUsed < size ? header.biClrUsed : size;
    colors = ColorTableEntries(ColorTable(&info), used);
  }
  return TDeviceFormat::DIB(depth, std::move(colors));
}

TBitmapImage ImageFromDIB(const TBitmapInfo& info, const void* bits) {
  const TBitmapInfoHeader& header = info.bmiHeader;
  const std::optional<TDeviceFormat> found = DIBLayout(info);
  // A refused header gives an image without pixels, which StretchDIBits recognises by Empty().
  if (!found) return TBitmapImage(0, 0, TDeviceFormat::DIB(24), TBitmapHandleType::bmDIB);
  const TDeviceFormat& layout = *found;
  const bool topDown = header.biHeight < 0;
  const int height = topDown ? -header.biHeight : header.biHeight;
  TBitmapImage image(header.biWidth, height, layout, TBitmapHandleType::bmDIB);
  const auto* in = static_cast<const std::uint8_t*>(bits);
  for (int i = 0; i < height; ++i) {
    const int y = topDown ? i : height - 1 - i;
    // Whole rows are copied with their padding and without conversion, as the image was made with
    // the DIB's own layout. `bits` must therefore hold height * Stride() bytes.
    std::memcpy(image.Row(y), in + static_cast<std::size_t>(i) * image.Stride(), image.Stride());
  }
  return image;
}

int StretchDIBits(TDC& dc, int x, int y, int width, int height, int srcX, int srcY, int srcWidth,
                  int srcHeight, const void* bits, const TBitmapInfo* info, unsigned usage,
                  std::uint32_t rop) {
  if (bits == nullptr || info == nullptr || usage != DIB_RGB_COLORS || rop != SRCCOPY) return 0;
  TBitmapImage image = ImageFromDIB(*info, bits);
  if (image.Empty()) return 0;
  // A bottom-up DIB counts source rows from its bottom edge.
  const int top = info->bmiHeader.biHeight > 0 ? image.Height() - (srcY + srcHeight) : srcY;
  dc.DrawImage(Rect(x, y, x + width, y + height), image,
               Rect(srcX, top, srcX + srcWidth, top + srcHeight));
  return srcHeight;
}

int StretchDIBits(TDC& dc, int x, int y, int width, int height, int srcX, int srcY, int srcWidth,
                  int srcHeight, TGlobalMemory& bits, const TBitmapInfo* info, unsigned usage,
                  std::uint32_t rop) {
  if (info == nullptr || usage != DIB_RGB_COLORS || rop != SRCCOPY) return 0;
  const int rows = info->bmiHeader.biHeight;
  // With 100 bottom-up rows, srcY 10 and srcHeight 20 the rectangle starts at row 70 from the top.
  // A negative height marks a top-down DIB, whose srcY already counts from there.
  const int top = rows > 0 ? rows - (srcY + srcHeight) : srcY;
  // The header is not checked here; a false result from the device becomes 0 rows.
  const bool drawn = dc.DrawDIB(Rect(x, y, x + width, y + height), *info, bits,
                                Rect(srcX, top, srcX + srcWidth, top + srcHeight));
  return drawn ? srcHeight : 0;
}

}  // namespace kapto
