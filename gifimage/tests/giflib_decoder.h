// SPDX-License-Identifier: GPL-3.0-or-later
// Decodes a GIF held in memory with giflib, the independent decoder of the
// tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kapto::test {

struct DecodedImage {
  int left = 0, top = 0, width = 0, height = 0;
  bool interlaced = false;
  std::vector<std::uint8_t> colors;  // red, green, blue per entry
  std::vector<std::uint8_t> pixels;  // rows top first, de-interlaced
};

struct DecodedGIF {
  int screenWidth = 0, screenHeight = 0;
  std::vector<DecodedImage> images;
};

// Raises std::runtime_error with giflib's message when it cannot decode.
DecodedGIF DecodeWithGiflib(const std::vector<std::uint8_t>& file);

}  // namespace kapto::test
