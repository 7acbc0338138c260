#include "platform/graphics/dib.h"

#include <cstring>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/pixel_rows.h"

namespace kapto {

namespace {

TRGBQuad* ColorTable(TBitmapInfo* info) {
  return reinterpret_cast<TRGBQuad*>(reinterpret_cast<std::uint8_t*>(info) +
                                     sizeof(TBitmapInfoHeader));
}

const TRGBQuad* ColorTable(const TBitmapInfo* info) {
  return reinterpret_cast<const TRGBQuad*>(reinterpret_cast<const std::uint8_t*>(info) +
                                           sizeof(TBitmapInfoHeader));
}

bool SupportedDepth(int bits) {
  return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// The layout of a DIB of `bits`, with the colours an indexed one gets: the
// palette selected into the context, else the bitmap's own colours, else
// the standard ones.
TDeviceFormat TargetLayout(TDC& dc, const TBitmapImage& image, int bits) {
  TDeviceFormat layout = bits == 16 ? TDeviceFormat::Rgb555()
                         : bits == 24 ? TDeviceFormat::TrueColor24()
                         : bits == 32 ? TDeviceFormat::TrueColor32()
                                      : TDeviceFormat{bits, bits, 0, 0, 0, {}};
  if (bits > 8) return layout;
  const std::size_t size = std::size_t{1} << bits;
  if (dc.selectedPalette)
    layout.colormap = dc.selectedPalette->entries;
  else if (!image.Format().colormap.empty())
    layout.colormap = image.Format().colormap;
  else
    layout.colormap = bits == 8 ? CreateHalftonePalette()->entries : DefaultPaletteEntries();
  layout.colormap.resize(size);
  return layout;
}

}  // namespace

int GetDIBits(TDC& dc, const HBITMAP& bitmap, unsigned startScan, unsigned lines, void* bits,
              TBitmapInfo* info, unsigned usage) {
  if (!bitmap || info == nullptr || usage != DIB_RGB_COLORS) return 0;
  TBitmapInfoHeader& header = info->bmiHeader;
  const TBitmapImage& image = *bitmap;
  if (header.biBitCount == 0) {
    header.biWidth = image.Width();
    header.biHeight = image.Height();
    header.biPlanes = 1;
    header.biBitCount = static_cast<std::uint16_t>(image.Format().bitsPerPixel);
    header.biCompression = BI_RGB;
    header.biSizeImage =
        static_cast<std::uint32_t>(RowBytes(image.Width(), header.biBitCount) * image.Height());
    return image.Height() > 0 ? image.Height() : 1;
  }
  const int depth = header.biBitCount;
  if (!SupportedDepth(depth) || header.biCompression != BI_RGB) return 0;
  const TDeviceFormat layout = TargetLayout(dc, image, depth);
  const std::size_t stride = RowBytes(image.Width(), depth);
  header.biSizeImage = static_cast<std::uint32_t>(stride * image.Height());
  for (std::size_t i = 0; i < layout.colormap.size(); ++i) {
    const TPaletteEntry& e = layout.colormap[i];
    ColorTable(info)[i] = {e.peBlue, e.peGreen, e.peRed, 0};
  }
  if (bits == nullptr) return image.Height() > 0 ? image.Height() : 1;

  const auto height = static_cast<unsigned>(image.Height());
  if (startScan >= height) return 0;
  const unsigned count = std::min(lines, height - startScan);
  const TBitmapImage dib = ConvertImage(image, layout, TBitmapHandleType::bmDIB);
  auto* out = static_cast<std::uint8_t*>(bits);
  for (unsigned i = 0; i < count; ++i) {
    const int y = static_cast<int>(height - 1 - (startScan + i));
    std::memcpy(out + static_cast<std::size_t>(i) * stride, dib.Row(y), stride);
  }
  return static_cast<int>(count);
}

TBitmapImage ImageFromDIB(const TBitmapInfo& info, const void* bits) {
  const TBitmapInfoHeader& header = info.bmiHeader;
  const int depth = header.biBitCount;
  if (!SupportedDepth(depth) || header.biWidth < 0)
    return TBitmapImage(0, 0, TDeviceFormat::TrueColor24(), TBitmapHandleType::bmDIB);
  TDeviceFormat layout = depth == 16 ? TDeviceFormat::Rgb555()
                         : depth == 24 ? TDeviceFormat::TrueColor24()
                         : depth == 32 ? TDeviceFormat::TrueColor32()
                                       : TDeviceFormat{depth, depth, 0, 0, 0, {}};
  if (depth <= 8) {
    const std::uint32_t size = 1u << depth;
    const std::uint32_t used = header.biClrUsed && header.biClrUsed < size ? header.biClrUsed : size;
    for (std::uint32_t i = 0; i < used; ++i) {
      const TRGBQuad& q = ColorTable(&info)[i];
      layout.colormap.push_back({q.rgbRed, q.rgbGreen, q.rgbBlue, 0});
    }
    layout.colormap.resize(size);
  }
  const bool topDown = header.biHeight < 0;
  const int height = topDown ? -header.biHeight : header.biHeight;
  TBitmapImage image(header.biWidth, height, layout, TBitmapHandleType::bmDIB);
  const auto* in = static_cast<const std::uint8_t*>(bits);
  for (int i = 0; i < height; ++i) {
    const int y = topDown ? i : height - 1 - i;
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

}  // namespace kapto
