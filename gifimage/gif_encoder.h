// SPDX-License-Identifier: GPL-3.0-or-later
// TGIFEncoder: the base of the image data encoders. It writes the minimum
// code size byte, packs codes least significant bit first into sub-blocks,
// walks the pixels in output order (interlaced or not) and writes the block
// terminator. Descendants decide which codes to emit.
#pragma once

#include <cstdint>
#include <optional>

#include "gifimage/gif_writer.h"
#include "platform/graphics/stream.h"

namespace kapto {

class TGIFEncoder {
 public:
  virtual ~TGIFEncoder() = default;
  TGIFEncoder() = default;
  TGIFEncoder(const TGIFEncoder&) = delete;
  TGIFEncoder& operator=(const TGIFEncoder&) = delete;

  // The whole image's data: code size byte, sub-blocks, terminator.
  // `pixels` holds width x height indices, top row first.
  void Encode(TStream& stream, int bitsPerPixel, int width, int height, bool interlaced,
              const std::uint8_t* pixels, int colorCount);

  static std::uint16_t LowMask(int n) { return static_cast<std::uint16_t>((1u << n) - 1); }

 protected:
  virtual void EmitCode(int code);
  virtual void ResetTable();
  virtual void EncodePixels() = 0;

  // Moves Cursor to the next pixel in output order; false when none is left.
  bool NextPixel() {
    if (--runLeft_ > 0) return true;
    return interlaced_ && NextInterlacedRow();
  }

  // Raises "Color not in color table" unless the pixel is below ColorCount.
  void CheckPixel(int pixel) const {
    if (pixel >= colorCount_) ColorNotInTable();
  }

  int colorCount_ = 0;
  std::uint8_t minCodeSize_ = 0;
  TStream* target_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  bool interlaced_ = false;
  const std::uint8_t* pixels_ = nullptr;
  std::optional<TGIFWriter> blockWriter_;
  std::uint32_t bitBuffer_ = 0;
  int bitCount_ = 0;
  bool resetPending_ = false;
  int codeSize_ = 0;
  int initialCodeSize_ = 0;
  int maxCode_ = 0;
  int clearCode_ = 0;
  int endCode_ = 0;
  int firstCode_ = 0;
  const std::uint8_t* cursor_ = nullptr;
  std::int64_t runLeft_ = 0;
  int row_ = 0;
  int pass_ = 0;

 private:
  bool NextInterlacedRow();
  [[noreturn]] static void ColorNotInTable();
};

}  // namespace kapto
