#include "gifimage/lzw_encoder.h"

namespace kapto {

void TLZWEncoder::EmitCode(int code) {
  TGIFEncoder::EmitCode(code);
  if (resetPending_) {
    codeSize_ = initialCodeSize_;
    maxCode_ = LowMask(codeSize_);
    resetPending_ = false;
  } else if (nextCode_ > maxCode_) {
    ++codeSize_;
    // 4096 rather than 4095 keeps the width from growing past 12 bits.
    maxCode_ = codeSize_ == 12 ? 4096 : LowMask(codeSize_);
  }
}

void TLZWEncoder::ResetTable() {
  TGIFEncoder::ResetTable();
  table_->Reset();
  nextCode_ = firstCode_;
}

void TLZWEncoder::EncodePixels() {
  THashTable table;  // lives for this call only
  table_ = &table;
  ResetTable();

  cursor_ = pixels_;
  prefix_ = *cursor_++;
  CheckPixel(prefix_);
  while (NextPixel()) {
    const int pixel = *cursor_++;
    CheckPixel(pixel);
    const std::uint32_t key = (static_cast<std::uint32_t>(prefix_) << 8) | pixel;
    const int code = table.Lookup(key);
    if (code >= 0) {
      prefix_ = code;
      continue;
    }
    EmitCode(prefix_);
    prefix_ = pixel;
    // A string that cannot be stored (the table is full, or on small code
    // sizes its probe cycle is) starts a new table instead.
    if (nextCode_ >= kLastCode || !table.Insert(key, nextCode_)) {
      ResetTable();
    } else {
      ++nextCode_;
    }
  }
  EmitCode(prefix_);
  table_ = nullptr;
}

}  // namespace kapto
