// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wayland/true_color_png.h"

#include <libdeflate.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/errors.h"
#include "platform/graphics/pixel_buffer.h"

namespace kapto {

namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// A screen of 16384 x 16384 pixels is 1 GiB as a picture: beyond any
// desktop, and beyond what a screenshot file should make us allocate.
constexpr std::uint64_t kMaxPixels = std::uint64_t{16384} * 16384;

[[noreturn]] void RaiseDamaged(const std::string& why) {
  throw EPlatformError(why);
}

std::uint32_t BigEndian32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         std::uint32_t{p[3]};
}

struct TDecompressorFree {
  void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

struct THeader {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  int channels = 0;  // 3 (RGB) or 4 (RGBA); 0 for any other kind of PNG
};

THeader ReadHeader(const std::uint8_t* data, std::uint32_t length) {
  if (length != 13) RaiseDamaged("its header chunk has the wrong length");
  THeader header{BigEndian32(data), BigEndian32(data + 4), 0};
  const std::uint8_t depth = data[8], colorType = data[9], interlace = data[12];
  if (header.width == 0 || header.height == 0) RaiseDamaged("it has no pixels");
  if (data[10] != 0 || data[11] != 0 || interlace > 1) RaiseDamaged("its header is not valid");
  if (depth == 8 && interlace == 0 && (colorType == 2 || colorType == 6))
    header.channels = colorType == 2 ? 3 : 4;
  return header;
}

// The filtered rows, as the data's one zlib stream holds them.
struct TImageData {
  THeader header;
  std::vector<std::uint8_t> compressed;
};

bool IsPng(std::span<const std::uint8_t> file) {
  return file.size() >= sizeof kSignature && std::memcmp(file.data(), kSignature, 8) == 0;
}

// Walks the chunks of a PNG up to IEND, checking each CRC, and gathers the
// image data.
TImageData ReadChunks(std::span<const std::uint8_t> file) {
  TImageData image;
  std::vector<std::span<const std::uint8_t>> pieces;  // the data chunks, joined at the end
  bool seenHeader = false;
  std::size_t at = sizeof kSignature;
  for (;;) {
    if (file.size() - at < 12) RaiseDamaged("it is cut short");
    const std::uint32_t length = BigEndian32(file.data() + at);
    if (length > file.size() - at - 12) RaiseDamaged("it is cut short");
    const std::uint8_t* type = file.data() + at + 4;
    const std::uint8_t* data = type + 4;
    if (libdeflate_crc32(0, type, std::size_t{length} + 4) != BigEndian32(data + length))
      RaiseDamaged("a chunk's checksum does not match");
    at += 12 + std::size_t{length};
    if (!seenHeader) {
      if (std::memcmp(type, "IHDR", 4) != 0) RaiseDamaged("it does not start with a header chunk");
      image.header = ReadHeader(data, length);
      if (image.header.channels == 0) return image;
      seenHeader = true;
    } else if (std::memcmp(type, "IDAT", 4) == 0) {
      pieces.emplace_back(data, length);
    } else if (std::memcmp(type, "IEND", 4) == 0) {
      std::size_t total = 0;
      for (const auto& piece : pieces) total += piece.size();
      image.compressed.reserve(total);
      for (const auto& piece : pieces)
        image.compressed.insert(image.compressed.end(), piece.begin(), piece.end());
      return image;
    } else if ((type[0] & 0x20) == 0 && std::memcmp(type, "PLTE", 4) != 0) {
      // A critical chunk this reader does not know (a suggested palette is
      // allowed and not needed): the file is for another reader.
      image.header.channels = 0;
      return image;
    }
  }
}

std::uint8_t Paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return static_cast<std::uint8_t>(a);
  return static_cast<std::uint8_t>(pb <= pc ? b : c);
}

// Undoes one row's filter in place; `above` is the row before, unfiltered
// (zeros above the first row).
void Unfilter(std::uint8_t filter, std::uint8_t* row, const std::uint8_t* above, std::size_t size,
              std::size_t pixelBytes) {
  switch (filter) {
    case 0:
      return;
    case 1:
      for (std::size_t i = pixelBytes; i < size; ++i) row[i] += row[i - pixelBytes];
      return;
    case 2:
      for (std::size_t i = 0; i < size; ++i) row[i] += above[i];
      return;
    case 3:
      for (std::size_t i = 0; i < pixelBytes; ++i) row[i] += above[i] / 2;
      for (std::size_t i = pixelBytes; i < size; ++i)
        row[i] += static_cast<std::uint8_t>((row[i - pixelBytes] + above[i]) / 2);
      return;
    case 4:
      for (std::size_t i = 0; i < pixelBytes; ++i) row[i] += above[i];
      for (std::size_t i = pixelBytes; i < size; ++i)
        row[i] += Paeth(row[i - pixelBytes], above[i], above[i - pixelBytes]);
      return;
    default:
      RaiseDamaged("a row has an unknown filter");
  }
}

// One unfiltered row of RGB or RGBA into TrueColor32's blue, green, red,
// fourth byte.
void StoreRow(const std::uint8_t* source, std::uint8_t* dest, std::uint32_t width, int channels) {
  for (std::uint32_t x = 0; x < width; ++x, source += channels, dest += 4) {
    dest[0] = source[2];
    dest[1] = source[1];
    dest[2] = source[0];
    dest[3] = channels == 4 ? source[3] : 0xFF;
  }
}

}  // namespace

std::optional<TBitmapImage> DecodeTrueColorPng(std::span<const std::uint8_t> file) {
  if (!IsPng(file)) return std::nullopt;
  const TImageData image = ReadChunks(file);
  const THeader& header = image.header;
  if (header.channels == 0) return std::nullopt;
  if (std::uint64_t{header.width} * header.height > kMaxPixels)
    RaiseDamaged("it is too large (" + std::to_string(header.width) + "x" +
                 std::to_string(header.height) + ")");

  const std::size_t rowBytes =
      std::size_t{header.width} * static_cast<std::size_t>(header.channels);
  const std::size_t lineBytes = 1 + rowBytes;  // the filter byte first
  TBitmapImage picture(static_cast<int>(header.width), static_cast<int>(header.height),
                       TDeviceFormat::TrueColor32(), TBitmapHandleType::bmDDB);
  // Memory as a picture's: no clearing pass, and few page faults.
  TPixelBuffer lines(lineBytes * header.height);
  const std::unique_ptr<libdeflate_decompressor, TDecompressorFree> inflater(
      libdeflate_alloc_decompressor());
  if (!inflater) throw EOutOfResources("Not enough memory to read the screenshot");
  // A null actual size asks for exactly the rows' bytes: fewer or more is damage.
  if (libdeflate_zlib_decompress(inflater.get(), image.compressed.data(), image.compressed.size(),
                                 lines.data(), lines.size(), nullptr) != LIBDEFLATE_SUCCESS)
    RaiseDamaged("its image data is damaged or does not match its size");

  const std::vector<std::uint8_t> zeros(rowBytes);
  const std::uint8_t* above = zeros.data();
  for (std::uint32_t y = 0; y < header.height; ++y) {
    std::uint8_t* line = lines.data() + y * lineBytes;
    Unfilter(line[0], line + 1, above, rowBytes, static_cast<std::size_t>(header.channels));
    StoreRow(line + 1, picture.Row(static_cast<int>(y)), header.width, header.channels);
    above = line + 1;
  }
  return picture;
}

}  // namespace kapto
