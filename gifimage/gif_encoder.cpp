// SPDX-License-Identifier: GPL-3.0-or-later
#include "gifimage/gif_encoder.h"

#include "gifimage/gif_exception.h"
#include "gifimage/gif_messages.h"

namespace kapto {

// Sets up the whole coding state, then lets the descendant's EncodePixels walk the pixels with
// NextPixel and hand codes to EmitCode, which packs them into bytes for blockWriter_. Encode
// itself adds the end code and the terminator. Since all counters are set here, one encoder can
// serve several images in turn.
void TGIFEncoder::Encode(TStream& stream, int bitsPerPixel, int width, int height, bool interlaced,
                         const std::uint8_t* pixels, int colorCount) {
  colorCount_ = colorCount;
  target_ = &stream;
  width_ = width;
  height_ = height;
  interlaced_ = interlaced;
  pixels_ = pixels;
  // Two-colour images still use 2, the smallest size GIF allows: codes then start at 3 bits, with
  // clear 4, end 5 and first free code 6.
  minCodeSize_ = static_cast<std::uint8_t>(bitsPerPixel <= 1 ? 2 : bitsPerPixel);

  initialCodeSize_ = minCodeSize_ + 1;
  stream.WriteBuffer(&minCodeSize_, 1);
  codeSize_ = initialCodeSize_;
  maxCode_ = LowMask(codeSize_);
  clearCode_ = 1 << minCodeSize_;
  endCode_ = clearCode_ + 1;
  firstCode_ = clearCode_ + 2;
  bitBuffer_ = 0;
  bitCount_ = 0;
  resetPending_ = false;

  // Interlaced output counts one row at a time, plain output the whole image in 64 bits so that
  // the product cannot overflow int.
  runLeft_ = interlaced ? width : static_cast<std::int64_t>(width) * height;
  row_ = 0;
  pass_ = 0;

  blockWriter_.emplace(stream);
  try {
    EncodePixels();
    EmitCode(endCode_);
    blockWriter_->Finish();
  } catch (...) {
    blockWriter_.reset();  // still writes the sub-block in progress
    throw;
  }
  blockWriter_.reset();

  const std::uint8_t terminator = 0;
  stream.WriteBuffer(&terminator, 1);
}

void TGIFEncoder::EmitCode(int code) {
  const auto value = static_cast<std::uint32_t>(code);
  if (bitCount_ > 0) {
    // New codes go above the waiting bits. At 3 bits, 4 then 5 gives (5 << 3) | 4 = 0x2C with 6
    // bits held.
    bitBuffer_ = (value << bitCount_) | (bitBuffer_ & ((1u << bitCount_) - 1));
  } else {
    bitBuffer_ = value;
  }
  bitCount_ += codeSize_;
  while (bitCount_ >= 8) {
    blockWriter_->WriteByte(static_cast<std::uint8_t>(bitBuffer_));
    bitBuffer_ >>= 8;
    bitCount_ -= 8;
  }
  if (code == endCode_) {
    // Nothing follows the end code, so a partly filled last byte goes out padded with zero bits.
    while (bitCount_ > 0) {
      blockWriter_->WriteByte(static_cast<std::uint8_t>(bitBuffer_));
      bitBuffer_ >>= 8;
      bitCount_ -= 8;
    }
  }
}

void TGIFEncoder::ResetTable() {
  // Set before the clear code is emitted, so an EmitCode override sees it during that call.
  resetPending_ = true;
  EmitCode(clearCode_);
}

bool TGIFEncoder::NextInterlacedRow() {
  static constexpr int kStart[4] = {0, 4, 2, 1};
  static constexpr int kStep[4] = {8, 8, 4, 2};
  runLeft_ = width_;
  row_ += kStep[pass_];
  // A loop, because a low image can skip whole passes. Height 10 gives rows 0, 8, then 4, then 2,
  // 6, then 1, 3, 5, 7, 9.
  while (row_ >= height_) {
    if (++pass_ > 3) return false;
    row_ = kStart[pass_];
  }
  cursor_ = pixels_ + static_cast<std::size_t>(row_) * static_cast<std::size_t>(width_);
  return true;
}

void TGIFEncoder::ColorNotInTable() {
  throw GIFException(gif_messages::kColorNotInTable);
}

}  // namespace kapto
