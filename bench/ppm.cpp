// SPDX-License-Identifier: GPL-3.0-or-later
#include "ppm.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "platform/graphics/device_format.h"

namespace kapto::bench {

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// The next number of the header, skipping white space and comments.
int HeaderNumber(std::FILE* file) {
  int c = std::fgetc(file);
  while (c == '#' || std::isspace(c)) {
    if (c == '#') {
      while (c != '\n' && c != EOF) c = std::fgetc(file);
    }
    c = std::fgetc(file);
  }
  int value = 0;
  bool any = false;
  for (; c != EOF && std::isdigit(c); c = std::fgetc(file)) {
    value = value * 10 + (c - '0');
    any = true;
    if (value > 1 << 20) throw std::runtime_error("PPM header value too large");
  }
  if (!any) throw std::runtime_error("bad PPM header");
  return value;  // the single white-space byte after it is consumed
}

}  // namespace

std::unique_ptr<TBitmap> ReadPPMAsScreenBitmap(const std::string& path) {
  File file(std::fopen(path.c_str(), "rb"));
  if (!file) throw std::runtime_error("cannot open " + path);
  if (std::fgetc(file.get()) != 'P' || std::fgetc(file.get()) != '6') {
    throw std::runtime_error(path + " is not a binary PPM");
  }
  const int width = HeaderNumber(file.get());
  const int height = HeaderNumber(file.get());
  const int maxValue = HeaderNumber(file.get());
  if (maxValue != 255) throw std::runtime_error("only 8-bit PPM files are read");

  auto bitmap = std::make_unique<TBitmap>();
  bitmap->SetSize(width, height);
  if (bitmap->PixelFormat() != TPixelFormat::pfDevice ||
      !(bitmap->Image().Format() == TDeviceFormat::TrueColor32())) {
    throw std::runtime_error("the screen is not a 24-bit screen of 32 bits per pixel");
  }
  // Rows are read a band at a time: each read is a system call, and on a
  // virtual machine those cost more than the copying.
  constexpr int kBandRows = 32;
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
  // One byte of slack: the last pixel is read as a four-byte word too.
  std::vector<unsigned char> band(rowBytes * kBandRows + 1);
  for (int top = 0; top < height; top += kBandRows) {
    const int rows = std::min(kBandRows, height - top);
    const std::size_t bytes = rowBytes * static_cast<std::size_t>(rows);
    if (std::fread(band.data(), 1, bytes, file.get()) != bytes) {
      throw std::runtime_error(path + " is cut short");
    }
    const unsigned char* in = band.data();
    for (int y = top; y < top + rows; ++y) {
      std::uint8_t* out = bitmap->ScanLine(y);
      for (int x = 0; x < width; ++x, in += 3, out += 4) {
        // r g b (and the next byte) read as one little-endian word,
        // byte-swapped and shifted, are b g r 0.
        std::uint32_t pixel;
        std::memcpy(&pixel, in, 4);
        pixel = __builtin_bswap32(pixel) >> 8;
        std::memcpy(out, &pixel, 4);
      }
    }
  }
  return bitmap;
}

}  // namespace kapto::bench
