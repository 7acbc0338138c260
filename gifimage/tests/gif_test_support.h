// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers shared by the encoder's tests: documents built from index pixels,
// bitmaps filled with colours, and a small reader of the LZW code stream.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "gifimage/gif_image.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/stream.h"

namespace kapto::test {

using Bytes = std::vector<std::uint8_t>;

// A document with one image at (0, 0) of the given size, local map and pixels.
std::unique_ptr<TGIFImage> MakeDocument(int width, int height, const std::vector<TColor>& colors,
                                        const Bytes& pixels, bool interlaced = false);

Bytes SaveToBytes(TGIFImage& document);

// A device-dependent 32-bit bitmap (the screen's layout) whose pixel (x, y)
// is color(x, y) as 0x00BBGGRR.
template <class ColorAt>
std::unique_ptr<TBitmap> MakeScreenBitmap(int width, int height, ColorAt color) {
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->SetSize(width, height);
  for (int y = 0; y < height; ++y) {
    std::uint8_t* row = bitmap->ScanLine(y);
    for (int x = 0; x < width; ++x) {
      const TColor c = color(x, y);
      row[4 * x] = GetBValue(c);
      row[4 * x + 1] = GetGValue(c);
      row[4 * x + 2] = GetRValue(c);
      row[4 * x + 3] = 0;
    }
  }
  return bitmap;
}

// The web palette index that a colour must map to.
int WebIndex(TColor color);

// One code of the image data, with the width it was read at.
struct Code {
  int value;
  int width;
};

// Reads the table-based image data starting at `data[at]` (the minimum code
// size byte) the way a decoder does: widening when its next free entry
// reaches 2^width, back to the initial width at a clear code. Stops at the
// end code. Also gives the decoded pixels in stream order.
struct CodeStream {
  int minCodeSize = 0;
  std::vector<Code> codes;
  Bytes pixels;
  std::size_t end = 0;  // index just past the terminator
};
CodeStream ReadCodeStream(const Bytes& data, std::size_t at);

// A stream that accepts `limit` bytes in total and then writes short.
class TShortStream final : public TStream {
 public:
  explicit TShortStream(std::size_t limit) : limit_(limit) {}
  std::size_t Read(void*, std::size_t) override { return 0; }
  std::size_t Write(const void* buffer, std::size_t count) override;
  std::int64_t Position() const override { return static_cast<std::int64_t>(data.size()); }
  void SetPosition(std::int64_t) override {}
  std::int64_t Size() const override { return static_cast<std::int64_t>(data.size()); }
  Bytes data;

 private:
  std::size_t limit_;
};

}  // namespace kapto::test
