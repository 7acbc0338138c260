// SPDX-License-Identifier: GPL-3.0-or-later
#include "gif_test_support.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace kapto::test {

// Builds one-image documents, saves them to bytes, and takes the written image data apart again,
// so tests can check codes and widths as well as pixels. ReadCodeStream joins the sub-blocks first
// and then replays the codes against its own string table, sharing no code with the encoder.
// WebIndex likewise works out the palette index by itself, and TShortStream imitates a target that
// runs full.
std::unique_ptr<TGIFImage> MakeDocument(int width, int height, const std::vector<TColor>& colors,
                                        const Bytes& pixels, bool interlaced) {
  auto document = std::make_unique<TGIFImage>();
  auto image = std::make_unique<TGIFSubImage>(document.get());
  for (TColor c : colors) image->ColorMap().Add(c);
  image->SetBounds(3, static_cast<std::uint16_t>(width));
  image->SetBounds(4, static_cast<std::uint16_t>(height));
  image->SetInterlaced(interlaced);
  // The copy length comes from the vector alone, so callers pass exactly width * height pixels; an
  // empty vector is skipped because its data() may be null.
  if (!pixels.empty()) std::memcpy(image->PixelData(), pixels.data(), pixels.size());
  document->Add(std::move(image));
  return document;
}

Bytes SaveToBytes(TGIFImage& document) {
  TMemoryStream stream;
  document.SaveToStream(stream);
  return stream.Data();
}

int WebIndex(TColor color) {
  // Channel values 0 to 47 give level 0, 48 to 98 give 1, and 252 to 255 give 5, so the index
  // stays within 0 to 215.
  auto level = [](int v) { return (v + 3) / 51; };
  return 36 * level(GetRValue(color)) + 6 * level(GetGValue(color)) + level(GetBValue(color));
}

CodeStream ReadCodeStream(const Bytes& data, std::size_t at) {
  CodeStream out;
  out.minCodeSize = data.at(at++);
  Bytes packed;
  // The size byte is read and stepped over in the condition, so the body sees the first payload
  // byte and the loop step jumps to the next size byte.
  for (std::uint8_t size; (size = data.at(at++)) != 0; at += size) {
    packed.insert(packed.end(), data.begin() + static_cast<std::ptrdiff_t>(at),
                  data.begin() + static_cast<std::ptrdiff_t>(at + size));
  }
  out.end = at;

  const int clear = 1 << out.minCodeSize, endCode = clear + 1;
  int width = out.minCodeSize + 1, nextFree = clear + 2;
  std::vector<Bytes> table;
  auto resetTable = [&] {
    // The clear and end codes get empty placeholder entries, so that a code is also its index in
    // the table and the next string lands at clear + 2.
    table.assign(static_cast<std::size_t>(clear + 2), Bytes{});
    for (int i = 0; i < clear; ++i)
      table[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(i)};
    width = out.minCodeSize + 1;
    nextFree = clear + 2;
  };
  resetTable();
  std::size_t bit = 0;
  int previous = -1;
  while (true) {
    if (bit + static_cast<std::size_t>(width) > packed.size() * 8)
      throw std::runtime_error("no end code");
    int code = 0;
    // Codes are packed from the lowest bit up and may cross bytes: 0x44 0x02 at width 3 gives 4,
    // 0, 1, 1.
    for (int i = 0; i < width; ++i, ++bit) code |= ((packed[bit / 8] >> (bit % 8)) & 1) << i;
    out.codes.push_back({code, width});
    if (code == endCode) break;
    if (code == clear) {
      resetTable();
      previous = -1;
      continue;
    }
    Bytes entry;
    if (code < static_cast<int>(table.size())) {
      entry = table[static_cast<std::size_t>(code)];
    } else if (code == static_cast<int>(table.size()) && previous >= 0) {
      // A code equal to the table size names the string about to be added: the previous string
      // followed by its own first pixel.
      entry = table[static_cast<std::size_t>(previous)];
      entry.push_back(entry[0]);
    } else {
      throw std::runtime_error("code out of table");
    }
    // The first code after a clear has no predecessor and adds nothing; at 4096 entries the table
    // stops growing.
    if (previous >= 0 && nextFree < 4096) {
      Bytes added = table[static_cast<std::size_t>(previous)];
      added.push_back(entry[0]);
      table.push_back(added);
      ++nextFree;
      // With minimum size 2 the first free code is 6; adding strings 6 and 7 makes it 8 = 2^3, so
      // the next code is read at width 4.
      if (nextFree == (1 << width) && width < 12) ++width;
    }
    out.pixels.insert(out.pixels.end(), entry.begin(), entry.end());
    previous = code;
  }
  return out;
}

std::size_t TShortStream::Write(const void* buffer, std::size_t count) {
  // The inner min keeps the unsigned subtraction from wrapping. With limit 25 and 23 bytes stored,
  // a 6-byte write takes 2 and returns 2.
  const std::size_t n = std::min(count, limit_ - std::min(limit_, data.size()));
  const auto* bytes = static_cast<const std::uint8_t*>(buffer);
  data.insert(data.end(), bytes, bytes + n);
  return n;
}

}  // namespace kapto::test
