// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/graphics/bmp_format.h"

#include <bit>
#include <cstring>

#include "platform/graphics/dib.h"
#include "platform/graphics/errors.h"
#include "platform/graphics/pixel_rows.h"

namespace kapto {

namespace {

// Turns images into BMP streams and back. Writing first brings the image into a standard layout,
// then emits both headers, the colour table and the rows, bottom row first. Reading takes the same
// blocks in order, checks the header fields and the claimed size before it allocates pixels, and
// stores the rows top first whatever their order in the stream. Header, mask and row checks that
// fail end in one shared exception.
[[noreturn]] void Invalid() {
  throw EInvalidGraphic("Bitmap image is not valid");
}

// The pixel rows in file order, bottom row first: one write of them all.
std::vector<std::span<const std::uint8_t>> BottomUpRows(const TBitmapImage& image) {
  std::vector<std::span<const std::uint8_t>> rows;
  rows.reserve(static_cast<std::size_t>(image.Height()));
  for (int y = image.Height() - 1; y >= 0; --y) rows.emplace_back(image.Row(y), image.Stride());
  return rows;
}

// A channel mask the row converters take: one run of 1 to 16 set bits
// inside the pixel.
bool ContiguousMask(std::uint32_t mask, int bits) {
  // The bits < 32 test comes first because shifting a 32-bit value by 32 is undefined.
  if (mask == 0 || (bits < 32 && mask >> bits) != 0) return false;
  const std::uint32_t run = mask >> std::countr_zero(mask);
  // A solid run plus one shares no bit with it: 0x07E0 shifts down to 0x3F, and 0x3F & 0x40 is 0.
  // A mask with a gap, such as 0x0500, gives 5 & 6 = 4 and is refused.
  return (run & (run + 1)) == 0 && std::popcount(run) <= 16;
}

}  // namespace

void WriteBMP(TStream& stream, const TBitmapImage& image) {
  if (image.Empty()) return;
  const TDeviceFormat layout =
      TDeviceFormat::DIB(image.Format().bitsPerPixel, image.Format().colormap);
  const TBitmapImage converted = image.Format() == layout
                                     ? TBitmapImage()
                                     : ConvertImage(image, layout, TBitmapHandleType::bmDIB);
  // An image already in the target layout is written directly, without a copy; otherwise the
  // reference names the local `converted`, which lives until the function ends.
  const TBitmapImage& dib = image.Format() == layout ? image : converted;

  const int bits = layout.bitsPerPixel;
  const std::uint32_t colors = bits <= 8 ? 1u << bits : 0;
  const std::uint32_t pixelBytes = static_cast<std::uint32_t>(dib.Stride() * dib.Height());
  TBitmapInfoHeader info;
  info.biWidth = dib.Width();
  info.biHeight = dib.Height();
  info.biBitCount = static_cast<std::uint16_t>(bits);
  info.biSizeImage = pixelBytes;
  info.biClrUsed = colors;
  TBitmapFileHeader file;
  // At 8 bits the rows start at 14 + 40 + 4 * 256 = 1078; at 24 bits there is no table and they
  // start at 54.
  file.bfOffBits = 14 + 40 + 4 * colors;
  file.bfSize = file.bfOffBits + pixelBytes;

  stream.WriteBuffer(&file, sizeof file);
  stream.WriteBuffer(&info, sizeof info);
  if (colors != 0) {
    std::vector<TRGBQuad> table(colors);
    for (std::uint32_t i = 0; i < colors; ++i) table[i] = RGBQuadOf(layout.colormap[i]);
    stream.WriteBuffer(table.data(), table.size() * sizeof(TRGBQuad));
  }
  stream.WriteGatherBuffer(BottomUpRows(dib));
}

TBitmapImage ReadBMP(TStream& stream) {
  TBitmapFileHeader file;
  TBitmapInfoHeader info;
  if (stream.Read(&file, sizeof file) != sizeof file || file.bfType != 0x4D42) Invalid();
  // Offsets count from where the file header began, so a BMP can sit in the middle of a longer
  // stream.
  const std::int64_t start = stream.Position() - static_cast<std::int64_t>(sizeof file);
  if (stream.Read(&info, sizeof info) != sizeof info || info.biSize < 40) Invalid();
  const int bits = info.biBitCount;
  if (!TDeviceFormat::IsDIBDepth(bits)) Invalid();
  if (info.biCompression != BI_RGB && !(info.biCompression == BI_BITFIELDS && bits >= 16))
    Invalid();
  // INT32_MIN is refused because negating it for a top-down image would overflow.
  if (info.biWidth <= 0 || info.biHeight == 0 || info.biHeight == INT32_MIN) Invalid();
  const bool topDown = info.biHeight < 0;
  const int width = info.biWidth;
  const int height = topDown ? -info.biHeight : info.biHeight;

  TDeviceFormat format;
  stream.SetPosition(start + 14 + info.biSize);
  if (bits <= 8) {
    // A count of zero stands for the full table, 256 entries at 8 bits.
    std::uint32_t count = info.biClrUsed ? info.biClrUsed : 1u << bits;
    if (count > (1u << bits)) Invalid();
    std::vector<TRGBQuad> table(count);
    stream.ReadBuffer(table.data(), count * sizeof(TRGBQuad));
    format = TDeviceFormat::DIB(bits, ColorTableEntries(table.data(), count));
  } else {
    format = TDeviceFormat::DIB(bits);
    if (info.biCompression == BI_BITFIELDS) {
      // The masks follow the 40-byte header, inside the longer headers.
      std::uint32_t masks[3];
      stream.SetPosition(start + 14 + 40);
      stream.ReadBuffer(masks, sizeof masks);
      for (std::uint32_t mask : masks)
        if (!ContiguousMask(mask, bits)) Invalid();
      format.redMask = masks[0];
      format.greenMask = masks[1];
      format.blueMask = masks[2];
      format.depth = bits == 16 && masks[1] == 0x07E0 ? 16 : format.depth;
    }
  }
  const std::size_t stride = RowBytes(width, bits);
  // Tested before allocating, so a short stream cannot claim a huge image: 1000 bytes and 100 rows
  // allow a stride of at most 10.
  if (stride > static_cast<std::size_t>(stream.Size()) / static_cast<std::size_t>(height))
    Invalid();
  TBitmapImage image(width, height, format, TBitmapHandleType::bmDIB);
  stream.SetPosition(start + file.bfOffBits);
  for (int i = 0; i < height; ++i) {
    // With three bottom-up rows, the first one read goes to row 2 and the last to row 0.
    int y = topDown ? i : height - 1 - i;
    if (stream.Read(image.Row(y), stride) != stride) Invalid();
  }
  return image;
}

}  // namespace kapto
