// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer entry for the PNG encoder's deflate pieces (png_deflate.h). The
// first byte picks what the rest is:
//   even: a deflate stream. ContinueDeflateStream reads and writes only its
//         bytes and the room after them, and when it takes a stream that
//         zlib reads to its last byte, the stream that goes on (ended by the
//         encoder's final empty block) reads to the same bytes.
//   odd:  data. DeflateLiterals' blocks, ended so, read back to the data.
// A disagreement aborts.
#include <zlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

#include "output/png_deflate.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
constexpr std::size_t OutputLimit = 1 << 20;

// zlib's reading of a raw deflate stream, when it ends with its final block
// at its last byte and inflates to at most OutputLimit bytes.
std::optional<Bytes> Inflate(const std::uint8_t* data, std::size_t size) {
  z_stream z{};
  if (inflateInit2(&z, -15) != Z_OK) std::abort();
  static Bytes out;  // kept from run to run: a fresh megabyte each time is slow
  out.resize(OutputLimit);
  z.next_in = const_cast<std::uint8_t*>(data);
  z.avail_in = static_cast<uInt>(size);
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  const int result = inflate(&z, Z_FINISH);
  const bool whole = result == Z_STREAM_END && z.avail_in == 0;
  inflateEnd(&z);
  if (!whole) return std::nullopt;
  return Bytes(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(z.total_out));
}

void Ended(Bytes& stream) {
  stream.insert(stream.end(), std::begin(kapto::png::FinalEmptyBlock),
                std::end(kapto::png::FinalEmptyBlock));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool literals = data[0] & 1;
  ++data;
  --size;
  if (literals) {
    kapto::png::TBytes blocks;
    kapto::png::DeflateLiterals({data, size}, blocks);
    Bytes stream(blocks.begin(), blocks.end());
    Ended(stream);
    const std::optional<Bytes> back = Inflate(stream.data(), stream.size());
    if (!back || *back != Bytes(data, data + size)) std::abort();
    return 0;
  }
  // Exactly the room the function may use, so that the sanitizer sees any
  // step beyond it.
  Bytes room(data, data + size);
  room.resize(size + kapto::png::ContinueSlack);
  const std::size_t joined = kapto::png::ContinueDeflateStream(room, size);
  if (joined == 0) {
    if (!std::equal(data, data + size, room.begin())) std::abort();  // refused: untouched
    return 0;
  }
  if (joined <= size || joined > size + kapto::png::ContinueSlack) std::abort();
  const std::optional<Bytes> expected = Inflate(data, size);
  if (!expected) return 0;  // a stream zlib refuses (a distance too far back, say)
  room.resize(joined);
  Ended(room);
  const std::optional<Bytes> continued = Inflate(room.data(), room.size());
  if (!continued || *continued != *expected) std::abort();
  return 0;
}
