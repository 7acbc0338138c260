// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/graphics/pixel_rows.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <tmmintrin.h>
#endif

#include "platform/graphics/palette.h"

namespace kapto {

namespace {

// Where a channel sits in a TrueColor pixel and how wide it is.
struct TChannel {
  int shift = 0;
  int bits = 0;
  // A mask is one run of set bits of at most 16 (bitmap readers refuse
  // others); channels wider than 8 bits keep their top 8.
  explicit TChannel(std::uint32_t mask)
      : shift(mask ? std::countr_zero(mask) : 0), bits(std::min(std::popcount(mask), 16)) {}

  // The channel's value widened to 8 bits by repeating its high bits.
  std::uint32_t Get(std::uint32_t pixel) const {
    if (bits == 0) return 0;
    std::uint32_t v = (pixel >> shift) & ((1u << bits) - 1);
    if (bits >= 8) return v >> (bits - 8);
    std::uint32_t wide = v << (8 - bits);
    for (int filled = bits; filled < 8; filled += bits) wide |= wide >> bits;
    return wide & 0xFF;
  }
  std::uint32_t Put(std::uint32_t value8) const {
    if (bits == 0) return 0;
    std::uint32_t v = bits >= 8 ? value8 << (bits - 8) : value8 >> (8 - bits);
    return v << shift;
  }
};

bool IsStandard32(const TDeviceFormat& f) {
  return f.bitsPerPixel == 32 && f.redMask == 0xFF0000 && f.greenMask == 0xFF00 &&
         f.blueMask == 0xFF;
}

std::uint32_t LoadPixel(const std::uint8_t* p, int bytes) {
  switch (bytes) {
    case 2:
      return p[0] | (p[1] << 8);
    case 3:
      return p[0] | (p[1] << 8) | (p[2] << 16);
    case 4:
      return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
    default:
      return p[0];
  }
}

void StorePixel(std::uint8_t* p, int bytes, std::uint32_t v) {
  for (int i = 0; i < bytes; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

std::uint32_t EntryRgb(const TPaletteEntry& e) {
  return (static_cast<std::uint32_t>(e.peRed) << 16) | (e.peGreen << 8) | e.peBlue;
}

// Blue, green and red of each 32-bit pixel into 24 bits. The rows may
// overlap when `d` starts no later than `s` (a conversion in place): each
// pixel's three bytes then land no later than where they were read.
void Copy32To24Pixels(const std::uint8_t* s, std::uint8_t* d, int width) {
  for (int x = 0; x < width; ++x, s += 4, d += 3) {
    d[0] = s[0];
    d[1] = s[1];
    d[2] = s[2];
  }
}

#if defined(__x86_64__) || defined(__i386__)
// The same, 4 pixels a step with SSSE3's byte shuffle. A step stores 16
// bytes, the last 4 of which the next step overwrites; it reads its 16 bytes
// before it stores, and stores no further than the next step reads from
// (d <= s), so rows converted in place stay right. The steps stop while the
// 16 bytes still fit in the row; the rest goes pixel by pixel.
__attribute__((target("ssse3"))) void Copy32To24Shuffled(const std::uint8_t* s, std::uint8_t* d,
                                                         int width) {
  const __m128i order = _mm_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
  int x = 0;
  for (; x + 6 <= width; x += 4, s += 16, d += 12) {
    const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_shuffle_epi8(pixels, order));
  }
  Copy32To24Pixels(s, d, width - x);
}

void Copy32To24Row(const std::uint8_t* s, std::uint8_t* d, int width) {
  static const bool shuffle = __builtin_cpu_supports("ssse3");
  if (shuffle) {
    Copy32To24Shuffled(s, d, width);
  } else {
    Copy32To24Pixels(s, d, width);
  }
}
#else
void Copy32To24Row(const std::uint8_t* s, std::uint8_t* d, int width) {
  Copy32To24Pixels(s, d, width);
}
#endif

}  // namespace

void DecodeRow(const TDeviceFormat& format, const std::uint8_t* row, int width,
               std::uint32_t* rgb) {
  const int bpp = format.bitsPerPixel;
  if (bpp <= 8) {
    std::array<std::uint32_t, 256> colors{};
    for (std::size_t i = 0; i < std::min<std::size_t>(256, format.colormap.size()); ++i)
      colors[i] = EntryRgb(format.colormap[i]);
    const int perByte = 8 / bpp;
    const std::uint32_t mask = (1u << bpp) - 1;
    for (int x = 0; x < width; ++x) {
      int shift = 8 - bpp * (x % perByte + 1);
      rgb[x] = colors[(row[x / perByte] >> shift) & mask];
    }
    return;
  }
  if (bpp == 24) {
    for (int x = 0; x < width; ++x, row += 3) rgb[x] = row[0] | (row[1] << 8) | (row[2] << 16);
    return;
  }
  if (IsStandard32(format)) {
    std::memcpy(rgb, row, static_cast<std::size_t>(width) * 4);
    for (int x = 0; x < width; ++x) rgb[x] &= 0xFFFFFF;
    return;
  }
  TChannel r(format.redMask), g(format.greenMask), b(format.blueMask);
  const int bytes = bpp / 8;
  for (int x = 0; x < width; ++x, row += bytes) {
    std::uint32_t v = LoadPixel(row, bytes);
    rgb[x] = (r.Get(v) << 16) | (g.Get(v) << 8) | b.Get(v);
  }
}

TNearestIndexCache::TNearestIndexCache(const std::vector<TPaletteEntry>& colormap)
    : colormap_(colormap), colors_(kSlots, kEmpty), indices_(kSlots, 0) {}

// A direct-mapped cache: each slot remembers the last colour that hashed to
// it and the index found for it.
std::uint8_t TNearestIndexCache::Index(std::uint32_t rgb) {
  const std::size_t slot = ((rgb * 2654435761u) >> 20) & (kSlots - 1);
  if (colors_[slot] == rgb) return indices_[slot];
  const int index = colormap_.empty() ? 0
                                      : NearestPaletteIndex(colormap_, (rgb >> 16) & 0xFF,
                                                            (rgb >> 8) & 0xFF, rgb & 0xFF);
  colors_[slot] = rgb;
  indices_[slot] = static_cast<std::uint8_t>(index);
  return indices_[slot];
}

void EncodeRow(const TDeviceFormat& format, const std::uint32_t* rgb, int width, std::uint8_t* row,
               TNearestIndexCache* nearest) {
  const int bpp = format.bitsPerPixel;
  if (bpp <= 8) {
    const int perByte = 8 / bpp;
    const std::uint32_t mask = (1u << bpp) - 1;
    std::memset(row, 0, RowBytes(width, bpp));
    for (int x = 0; x < width; ++x) {
      std::uint32_t index = nearest ? nearest->Index(rgb[x]) : 0;
      int shift = 8 - bpp * (x % perByte + 1);
      row[x / perByte] |= static_cast<std::uint8_t>((index & mask) << shift);
    }
    return;
  }
  if (bpp == 24) {
    for (int x = 0; x < width; ++x, row += 3) {
      row[0] = rgb[x] & 0xFF;
      row[1] = (rgb[x] >> 8) & 0xFF;
      row[2] = (rgb[x] >> 16) & 0xFF;
    }
    return;
  }
  if (IsStandard32(format)) {
    std::memcpy(row, rgb, static_cast<std::size_t>(width) * 4);
    return;
  }
  TChannel r(format.redMask), g(format.greenMask), b(format.blueMask);
  const int bytes = bpp / 8;
  for (int x = 0; x < width; ++x, row += bytes) {
    std::uint32_t c = rgb[x];
    StorePixel(row, bytes, r.Put((c >> 16) & 0xFF) | g.Put((c >> 8) & 0xFF) | b.Put(c & 0xFF));
  }
}

TRowConverter::TRowConverter(const TDeviceFormat& from, const TDeviceFormat& to)
    : from_(from), to_(to), nearest_(to.colormap) {
  if (from == to) {
    road_ = TRoad::Copy;
  } else if (to.bitsPerPixel == 24 && from.bitsPerPixel == 16) {
    // Screens at 15 and 16 bits: a lookup of the pixel's two bytes.
    road_ = TRoad::From16To24;
    const TChannel r(from.redMask), g(from.greenMask), b(from.blueMask);
    table16_.resize(65536);
    for (std::uint32_t v = 0; v < 65536; ++v)
      table16_[v] = {static_cast<std::uint8_t>(b.Get(v)), static_cast<std::uint8_t>(g.Get(v)),
                     static_cast<std::uint8_t>(r.Get(v))};
  } else if (to.bitsPerPixel == 24 && IsStandard32(from)) {
    road_ = TRoad::From32To24;
  } else {
    road_ = TRoad::ThroughRgb;
  }
}

void TRowConverter::Convert(const std::uint8_t* source, std::uint8_t* dest, int width) {
  switch (road_) {
    case TRoad::Copy:
      std::memcpy(dest, source, RowBytes(width, from_.bitsPerPixel));
      return;
    case TRoad::From16To24:
      for (int x = 0; x < width; ++x, source += 2, dest += 3) {
        const auto& bgr = table16_[source[0] | (source[1] << 8)];
        dest[0] = bgr[0];
        dest[1] = bgr[1];
        dest[2] = bgr[2];
      }
      return;
    case TRoad::From32To24:
      Copy32To24Row(source, dest, width);
      return;
    case TRoad::ThroughRgb:
      rgb_.resize(static_cast<std::size_t>(width));
      DecodeRow(from_, source, width, rgb_.data());
      EncodeRow(to_, rgb_.data(), width, dest, &nearest_);
      return;
  }
}

TBitmapImage ConvertImage(const TBitmapImage& source, const TDeviceFormat& format,
                          TBitmapHandleType kind) {
  TBitmapImage result(source.Width(), source.Height(), format, kind);
  TRowConverter converter(source.Format(), result.Format());
  for (int y = 0; y < source.Height(); ++y)
    converter.Convert(source.Row(y), result.Row(y), source.Width());
  return result;
}

bool ConvertInPlace(TBitmapImage& image, const TDeviceFormat& format, TBitmapHandleType kind) {
  if (!(format == TDeviceFormat::TrueColor24()) || !IsStandard32(image.Format())) return false;
  // Each 24-bit row starts no later than its 32-bit row, so walking forward
  // never overwrites a byte still to be read.
  const std::size_t stride32 = image.Stride();
  const std::size_t stride24 = RowBytes(image.Width(), 24);
  std::uint8_t* base = image.Bits().data();
  for (int y = 0; y < image.Height(); ++y) {
    Copy32To24Row(base + static_cast<std::size_t>(y) * stride32,
                  base + static_cast<std::size_t>(y) * stride24, image.Width());
    for (std::size_t pad = 3 * static_cast<std::size_t>(image.Width()); pad < stride24; ++pad)
      base[static_cast<std::size_t>(y) * stride24 + pad] = 0;
  }
  image.Reformat(format, kind);
  return true;
}

std::uint32_t ColorToPixel(const TDeviceFormat& format, std::uint32_t color) {
  std::uint32_t rgb = ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
  std::array<std::uint8_t, 4> bytes{};
  TNearestIndexCache nearest(format.colormap);
  EncodeRow(format, &rgb, 1, bytes.data(), &nearest);
  if (format.bitsPerPixel < 8) return bytes[0] >> (8 - format.bitsPerPixel);
  return LoadPixel(bytes.data(), format.bitsPerPixel / 8);
}

namespace {

// Source coordinate of destination offset `d` of `dn` over a source span of `sn`.
inline int MapCoordinate(int start, long long d, long long sn, long long dn) {
  return start + static_cast<int>(d * sn / dn);
}

// Same layout, whole bytes per pixel: copies pixel values as they are.
void StretchRaw(TBitmapImage& dest, const TRect& d, const TRect& clip, const TBitmapImage& src,
                const TRect& s) {
  const int bytes = dest.Format().bitsPerPixel / 8;
  const std::uint32_t black = ColorToPixel(dest.Format(), clBlack);
  const bool sameSize = d.Width() == s.Width() && d.Height() == s.Height();
  for (int y = clip.top; y < clip.bottom; ++y) {
    int sy = MapCoordinate(s.top, y - d.top, s.Height(), d.Height());
    std::uint8_t* out = dest.Row(y) + static_cast<std::size_t>(clip.left) * bytes;
    const bool rowInside = sy >= 0 && sy < src.Height();
    if (sameSize && rowInside) {
      // Plain copy: the part inside the source in one move, black around it.
      int sx0 = s.left + (clip.left - d.left);
      for (int x = clip.left; x < clip.right;) {
        int sx = sx0 + (x - clip.left);
        if (sx >= 0 && sx < src.Width()) {
          int run = std::min(clip.right - x, src.Width() - sx);
          std::memcpy(out, src.Row(sy) + static_cast<std::size_t>(sx) * bytes,
                      static_cast<std::size_t>(run) * bytes);
          out += static_cast<std::size_t>(run) * bytes;
          x += run;
        } else {
          StorePixel(out, bytes, black);
          out += bytes;
          ++x;
        }
      }
      continue;
    }
    for (int x = clip.left; x < clip.right; ++x, out += bytes) {
      int sx = MapCoordinate(s.left, x - d.left, s.Width(), d.Width());
      if (rowInside && sx >= 0 && sx < src.Width())
        std::memcpy(out, src.Row(sy) + static_cast<std::size_t>(sx) * bytes,
                    static_cast<std::size_t>(bytes));
      else
        StorePixel(out, bytes, black);
    }
  }
}

// Any layouts: through RGB rows.
void StretchThroughRgb(TBitmapImage& dest, const TRect& d, const TRect& clip,
                       const TBitmapImage& src, const TRect& s) {
  std::vector<std::uint32_t> srcRgb(static_cast<std::size_t>(src.Width()));
  std::vector<std::uint32_t> destRgb(static_cast<std::size_t>(dest.Width()));
  TNearestIndexCache nearest(dest.Format().colormap);
  int decodedRow = -1;
  for (int y = clip.top; y < clip.bottom; ++y) {
    int sy = MapCoordinate(s.top, y - d.top, s.Height(), d.Height());
    const bool rowInside = sy >= 0 && sy < src.Height();
    if (rowInside && sy != decodedRow) {
      DecodeRow(src.Format(), src.Row(sy), src.Width(), srcRgb.data());
      decodedRow = sy;
    }
    DecodeRow(dest.Format(), dest.Row(y), dest.Width(), destRgb.data());
    for (int x = clip.left; x < clip.right; ++x) {
      int sx = MapCoordinate(s.left, x - d.left, s.Width(), d.Width());
      destRgb[static_cast<std::size_t>(x)] =
          rowInside && sx >= 0 && sx < src.Width() ? srcRgb[static_cast<std::size_t>(sx)] : 0;
    }
    EncodeRow(dest.Format(), destRgb.data(), dest.Width(), dest.Row(y), &nearest);
  }
}

}  // namespace

void StretchImage(TBitmapImage& dest, const TRect& destRect, const TBitmapImage& src,
                  const TRect& srcRect) {
  TRect d = Normalized(destRect);
  TRect s = Normalized(srcRect);
  if (d.Width() == 0 || d.Height() == 0 || s.Width() == 0 || s.Height() == 0) return;
  TRect clip{std::max(d.left, 0), std::max(d.top, 0), std::min(d.right, dest.Width()),
             std::min(d.bottom, dest.Height())};
  if (clip.left >= clip.right || clip.top >= clip.bottom) return;
  if (dest.Format() == src.Format() && dest.Format().bitsPerPixel >= 8)
    StretchRaw(dest, d, clip, src, s);
  else
    StretchThroughRgb(dest, d, clip, src, s);
}

}  // namespace kapto
