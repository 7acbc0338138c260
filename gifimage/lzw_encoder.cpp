// SPDX-License-Identifier: GPL-3.0-or-later
#include "gifimage/lzw_encoder.h"

#include <algorithm>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
  otherChild_.fill(kNoChild);
  nextCode_ = firstCode_;
}

namespace {

// How many of the `room` bytes from `p` on equal `value`.
std::int64_t RunOf(const std::uint8_t* p, std::int64_t room, std::uint8_t value) {
  std::int64_t i = 0;
#if defined(__SSE2__)
  const __m128i repeated = _mm_set1_epi8(static_cast<char>(value));
  for (; i + 16 <= room; i += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    const auto equal = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, repeated)));
    if (equal != 0xFFFF) return i + __builtin_ctz(~equal);
  }
#endif
  while (i < room && p[i] == value) ++i;
  return i;
}

}  // namespace

// The greedy LZW match, pixel by pixel. The state lives in locals, written
// back to the members only where the base class reads them (the row walk of
// an interlaced image, EmitCode's nextCode_).
void TLZWEncoder::EncodePixels() {
  THashTable table;  // lives for this call only
  table_ = &table;
  ResetTable();

  const std::uint8_t* cursor = pixels_;
  int prefix = *cursor++;
  CheckPixel(prefix);
  // When the string matched so far is one colour repeated, that colour and
  // the repeat count; runValue is -1 otherwise.
  int runValue = prefix;
  int runLength = 1;
  // Pixels left in this row (interlaced) or the image, the next one counted.
  std::int64_t left = runLeft_;
  for (;;) {
    if (--left <= 0) {
      runLeft_ = 0;
      cursor_ = cursor;
      if (!NextPixel()) break;
      left = runLeft_;
      cursor = cursor_;
    }
    if (runValue >= 0) {
      // Along a run of one colour, the table's strings of that colour are
      // followed without probing it.
      const std::vector<std::uint16_t>& chain = runCodes_[static_cast<std::size_t>(runValue)];
      const std::int64_t room =
          std::min<std::int64_t>(left, static_cast<std::int64_t>(chain.size()) + 1 - runLength);
      const std::int64_t taken =
          room > 0 ? RunOf(cursor, room, static_cast<std::uint8_t>(runValue)) : 0;
      if (taken > 0) {
        cursor += taken;
        left -= taken - 1;  // the first of them is counted already
        runLength += static_cast<int>(taken);
        prefix = chain[static_cast<std::size_t>(runLength - 2)];
        continue;
      }
    }
    const int pixel = *cursor++;
    CheckPixel(pixel);
    const std::uint32_t key =
        (static_cast<std::uint32_t>(prefix) << 8) | static_cast<std::uint32_t>(pixel);
    std::uint32_t& child = lastChild_[static_cast<std::size_t>(prefix)];
    std::uint32_t& other = otherChild_[static_cast<std::size_t>(prefix)];
    int code;
    if ((child >> 12) == static_cast<std::uint32_t>(pixel)) {
      code = static_cast<int>(child & 0xFFF);
    } else if ((other >> 12) == static_cast<std::uint32_t>(pixel)) {
      code = static_cast<int>(other & 0xFFF);
      std::swap(child, other);
    } else {
      code = table.FindOrPlace(key);
      if (code >= 0) {
        other = child;
        child = (static_cast<std::uint32_t>(pixel) << 12) | static_cast<std::uint32_t>(code);
      }
    }
    if (code >= 0) {
      prefix = code;
      if (runValue != pixel) runValue = -1;
      ++runLength;
      continue;
    }
    EmitCode(prefix);
    // A string that cannot be stored (the table is full, or on small code
    // sizes its probe cycle is) starts a new table instead.
    if (nextCode_ >= kLastCode || !table.InsertPlaced(key, nextCode_)) {
      ResetTable();
    } else {
      other = child;
      child = (static_cast<std::uint32_t>(pixel) << 12) | static_cast<std::uint32_t>(nextCode_);
      if (runValue == pixel)
        runCodes_[static_cast<std::size_t>(pixel)].push_back(static_cast<std::uint16_t>(nextCode_));
      ++nextCode_;
    }
    prefix = pixel;
    runValue = pixel;
    runLength = 1;
  }
  EmitCode(prefix);
  table_ = nullptr;
}

}  // namespace kapto
