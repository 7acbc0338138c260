#include "gifimage/lzw_encoder.h"

#include <algorithm>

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
  for (auto& chain : runCodes_) chain.clear();
  lastChild_.fill(kNoChild);
  nextCode_ = firstCode_;
}

bool TLZWEncoder::FollowRun() {
  const std::vector<std::uint16_t>& chain = runCodes_[static_cast<std::size_t>(runValue_)];
  const std::int64_t room =
      std::min<std::int64_t>(runLeft_, static_cast<std::int64_t>(chain.size()) + 1 - runLength_);
  std::int64_t taken = 0;
  while (taken < room && cursor_[taken] == runValue_) ++taken;
  if (taken == 0) return false;
  cursor_ += taken;
  runLeft_ -= taken - 1;  // NextPixel counted the first of them already
  runLength_ += static_cast<int>(taken);
  prefix_ = chain[static_cast<std::size_t>(runLength_ - 2)];
  return true;
}

void TLZWEncoder::EncodePixels() {
  THashTable table;  // lives for this call only
  table_ = &table;
  ResetTable();

  cursor_ = pixels_;
  prefix_ = *cursor_++;
  CheckPixel(prefix_);
  runValue_ = prefix_;
  runLength_ = 1;
  while (NextPixel()) {
    if (runValue_ >= 0 && FollowRun()) continue;
    const int pixel = *cursor_++;
    CheckPixel(pixel);
    const std::uint32_t key = (static_cast<std::uint32_t>(prefix_) << 8) | pixel;
    std::uint32_t& child = lastChild_[static_cast<std::size_t>(prefix_)];
    const bool cached = (child >> 12) == static_cast<std::uint32_t>(pixel);
    const int code = cached ? static_cast<int>(child & 0xFFF) : table.Lookup(key);
    if (code >= 0) {
      child = (static_cast<std::uint32_t>(pixel) << 12) | static_cast<std::uint32_t>(code);
      prefix_ = code;
      runValue_ = runValue_ == pixel ? pixel : -1;
      ++runLength_;
      continue;
    }
    EmitCode(prefix_);
    // A string that cannot be stored (the table is full, or on small code
    // sizes its probe cycle is) starts a new table instead.
    if (nextCode_ >= kLastCode || !table.Insert(key, nextCode_)) {
      ResetTable();
    } else {
      child = (static_cast<std::uint32_t>(pixel) << 12) | static_cast<std::uint32_t>(nextCode_);
      if (runValue_ == pixel)
        runCodes_[static_cast<std::size_t>(pixel)].push_back(static_cast<std::uint16_t>(nextCode_));
      ++nextCode_;
    }
    prefix_ = pixel;
    runValue_ = pixel;
    runLength_ = 1;
  }
  EmitCode(prefix_);
  table_ = nullptr;
}

}  // namespace kapto
