// SPDX-License-Identifier: GPL-3.0-or-later
// Device-independent bitmap transfer: GetDIBits and StretchDIBits with the
// standard layouts (40-byte header, bottom-up rows padded to 4 bytes,
// blue-green-red order, 4-byte colour entries).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/graphics/bitmap_image.h"
#include "platform/graphics/dc.h"

namespace kapto {

class TGlobalMemory;

constexpr std::uint32_t BI_RGB = 0;
constexpr std::uint32_t BI_BITFIELDS = 3;
constexpr unsigned DIB_RGB_COLORS = 0;
constexpr std::uint32_t SRCCOPY = 0x00CC0020;

#pragma pack(push, 1)
struct TBitmapInfoHeader {
  std::uint32_t biSize = 40;
  std::int32_t biWidth = 0;
  std::int32_t biHeight = 0;
  std::uint16_t biPlanes = 1;
  std::uint16_t biBitCount = 0;
  std::uint32_t biCompression = BI_RGB;
  std::uint32_t biSizeImage = 0;
  std::int32_t biXPelsPerMeter = 0;
  std::int32_t biYPelsPerMeter = 0;
  std::uint32_t biClrUsed = 0;
  std::uint32_t biClrImportant = 0;
};

// The header followed by the colour table (as many entries as the block holds).
struct TBitmapInfo {
  TBitmapInfoHeader bmiHeader;
  TRGBQuad bmiColors[1];
};

struct TBitmapFileHeader {
  std::uint16_t bfType = 0x4D42;
  std::uint32_t bfSize = 0;
  std::uint16_t bfReserved1 = 0;
  std::uint16_t bfReserved2 = 0;
  std::uint32_t bfOffBits = 0;
};
#pragma pack(pop)
static_assert(sizeof(TBitmapInfoHeader) == 40);
static_assert(sizeof(TBitmapFileHeader) == 14);

// Reads `lines` rows from `startScan` (counted from the bottom) of `bitmap`
// as a DIB of info->bmiHeader.biBitCount bits. With bits == nullptr it only
// completes the header: a biBitCount of 0 takes the bitmap's own size and
// depth; biSizeImage is set, and at 8 bits or fewer the colour table too
// (info must then hold 2^biBitCount entries). Returns the rows copied, or 0
// when the request cannot be met. Indexed targets use the palette selected
// into `dc` when there is one, else the bitmap's own colours or a halftone
// palette.
int GetDIBits(TDC& dc, const HBITMAP& bitmap, unsigned startScan, unsigned lines, void* bits,
              TBitmapInfo* info, unsigned usage);

// Draws the DIB's `src` rectangle (top-down coordinates) stretched into the
// destination rectangle of `dc`. Returns the rows drawn, 0 on failure.
int StretchDIBits(TDC& dc, int x, int y, int width, int height, int srcX, int srcY, int srcWidth,
                  int srcHeight, const void* bits, const TBitmapInfo* info, unsigned usage,
                  std::uint32_t rop);

// The first `count` entries of a colour table as palette entries.
std::vector<TPaletteEntry> ColorTableEntries(const TRGBQuad* table, std::size_t count);

// The same for a DIB in a memory block that the caller hands over: the
// device may give the block's memory back as it reads the rows (TDC::DrawDIB),
// and the block holds nothing of use afterwards.
int StretchDIBits(TDC& dc, int x, int y, int width, int height, int srcX, int srcY, int srcWidth,
                  int srcHeight, TGlobalMemory& bits, const TBitmapInfo* info, unsigned usage,
                  std::uint32_t rop);

// The layout of a DIB's pixels with its colour table; none for a depth or
// width a DIB cannot have.
std::optional<TDeviceFormat> DIBLayout(const TBitmapInfo& info);

// Builds an image from a DIB (header, colour table and bottom-up rows).
TBitmapImage ImageFromDIB(const TBitmapInfo& info, const void* bits);

}  // namespace kapto
