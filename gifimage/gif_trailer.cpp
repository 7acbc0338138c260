// SPDX-License-Identifier: GPL-3.0-or-later
#include "gifimage/gif_trailer.h"

#include <cstdint>

namespace kapto {

// Writes the single byte that ends a GIF stream, so it must be saved last.
void TGIFTrailer::SaveToStream(TStream& stream) {
  const std::uint8_t trailer = 0x3B;
  stream.WriteBuffer(&trailer, 1);
}

}  // namespace kapto
