// SPDX-License-Identifier: GPL-3.0-or-later
// TLZWEncoder: GIF's variable-length-code LZW. Codes start one bit wider
// than the minimum code size, widen when the next new string's code no
// longer fits (up to 12 bits), and the table is reset with a clear code once
// code 4094 has been given out.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "gifimage/gif_encoder.h"
#include "gifimage/hash_table.h"

namespace kapto {

class TLZWEncoder final : public TGIFEncoder {
 protected:
  void EmitCode(int code) override;
  void ResetTable() override;
  void EncodePixels() override;

 private:
  static constexpr int kLastCode = 4095;  // never given to a string
  static constexpr std::uint32_t kNoChild = 0xFFFFFFFF;

  int nextCode_ = 0;
  // For each colour v, the codes of v v, v v v, ... in the current table,
  // in the order they were given out. The greedy match along a run of one
  // colour walks exactly this chain, so following it gives the same codes as
  // probing the table for each pixel.
  std::array<std::vector<std::uint16_t>, 256> runCodes_;
  // For each code, the last string found or stored that extends it by one
  // pixel, as (pixel << 12) | code, or all ones: a string is most often
  // followed by the pixel that followed it last time, and this answers that
  // case from one load instead of a probe sequence. Every entry is in the
  // current table, so a hit gives what the table would.
  std::array<std::uint32_t, 4096> lastChild_{};
  std::array<std::uint32_t, 4096> otherChild_{};
  THashTable* table_ = nullptr;  // EncodePixels' table while it runs
};

}  // namespace kapto
