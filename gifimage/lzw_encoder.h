// TLZWEncoder: GIF's variable-length-code LZW. Codes start one bit wider
// than the minimum code size, widen when the next new string's code no
// longer fits (up to 12 bits), and the table is reset with a clear code once
// code 4094 has been given out.
#pragma once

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

  int prefix_ = 0;
  int nextCode_ = 0;
  THashTable* table_ = nullptr;  // EncodePixels' table while it runs
};

}  // namespace kapto
