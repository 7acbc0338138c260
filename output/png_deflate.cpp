// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/png_deflate.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

namespace kapto::png {
namespace {

// ---------------------------------------------------------------------------
// Huffman codes

constexpr int MaxCodeLength = 15;     // literal/length and distance codes
constexpr int MaxCodeLengthCode = 7;  // the code of the code lengths
constexpr int EndOfBlock = 256;
constexpr int LiteralCodes = 257;         // literals and end of block
constexpr std::size_t StoredMax = 65535;  // bytes of one stored block
// Bytes per Huffman block: large enough that the block's header (about a
// hundred bytes) costs little, small enough to follow a picture's changes.
constexpr std::size_t LiteralBlockBytes = 1 << 18;

// The order in which the code-length code's lengths are written.
constexpr std::uint8_t CodeLengthOrder[19] = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                              11, 4,  12, 3, 13, 2, 14, 1, 15};

struct TSymbolFrequency {
  std::uint32_t key;  // the frequency, then the work of the length computation
  std::uint16_t symbol;
};

// Minimum-redundancy code lengths computed in place: `a` sorted by frequency, lowest first; each
// key becomes its symbol's code length.
void MinimumRedundancy(TSymbolFrequency* a, int n) {
  if (n == 1) {
    a[0].key = 1;
    return;
  }
  a[0].key += a[1].key;
  int root = 0, leaf = 2;
  for (int next = 1; next < n - 1; ++next) {
    if (leaf >= n || a[root].key < a[leaf].key) {
      a[next].key = a[root].key;
      a[root++].key = static_cast<std::uint32_t>(next);
    } else {
      a[next].key = a[leaf++].key;
    }
    if (leaf >= n || (root < next && a[root].key < a[leaf].key)) {
      a[next].key += a[root].key;
      a[root++].key = static_cast<std::uint32_t>(next);
    } else {
      a[next].key += a[leaf++].key;
    }
  }
  a[n - 2].key = 0;
  for (int next = n - 3; next >= 0; --next) a[next].key = a[a[next].key].key + 1;
  int available = 1, used = 0, depth = 0, root2 = n - 2, next = n - 1;
  while (available > 0) {
    while (root2 >= 0 && static_cast<int>(a[root2].key) == depth) {
      ++used;
      --root2;
    }
    while (available > used) {
      a[next--].key = static_cast<std::uint32_t>(depth);
      --available;
    }
    available = 2 * used;
    ++depth;
    used = 0;
  }
}

// Code lengths of at most `maxLength` bits for symbols of the given
// frequencies (0: the symbol gets no code). At least two symbols get a code,
// so that every code is complete, as some decoders insist.
void BuildLengths(const std::uint32_t* frequency, int count, int maxLength, std::uint8_t* lengths) {
  std::array<TSymbolFrequency, 288> symbols;
  int n = 0;
  for (int s = 0; s < count; ++s)
    if (frequency[s]) symbols[n++] = {frequency[s], static_cast<std::uint16_t>(s)};
  for (int s = 0; n < 2; ++s) {
    bool present = false;
    for (int i = 0; i < n; ++i) present = present || symbols[i].symbol == s;
    if (!present) symbols[n++] = {1, static_cast<std::uint16_t>(s)};
  }
  std::sort(symbols.begin(), symbols.begin() + n, [](const auto& x, const auto& y) {
    return x.key != y.key ? x.key < y.key : x.symbol < y.symbol;
  });
  std::memset(lengths, 0, static_cast<std::size_t>(count));
  MinimumRedundancy(symbols.data(), n);
  // Lengths past the limit are cut to it, and the code made whole again by
  // lengthening the longest codes that are short enough.
  std::array<int, 33> perLength{};
  for (int i = 0; i < n; ++i) ++perLength[std::min<std::uint32_t>(symbols[i].key, 32)];
  for (int l = maxLength + 1; l <= 32; ++l) {
    perLength[maxLength] += perLength[l];
    perLength[l] = 0;
  }
  std::uint32_t total = 0;
  for (int l = maxLength; l > 0; --l)
    total += static_cast<std::uint32_t>(perLength[l]) << (maxLength - l);
  while (total != (1u << maxLength)) {
    --perLength[maxLength];
    for (int l = maxLength - 1; l > 0; --l) {
      if (perLength[l]) {
        --perLength[l];
        perLength[l + 1] += 2;
        break;
      }
    }
    --total;
  }
  // The longest codes to the rarest symbols.
  int i = 0;
  for (int l = maxLength; l > 0; --l)
    for (int k = perLength[l]; k > 0; --k)
      lengths[symbols[i++].symbol] = static_cast<std::uint8_t>(l);
}

std::uint32_t Reverse(std::uint32_t code, int length) {
  std::uint32_t reversed = 0;
  for (int i = 0; i < length; ++i, code >>= 1) reversed = reversed << 1 | (code & 1);
  return reversed;
}

// The canonical codes of the lengths, bit-reversed as deflate sends them.
void BuildCodes(const std::uint8_t* lengths, int count, std::uint16_t* codes) {
  std::array<std::uint32_t, MaxCodeLength + 2> perLength{}, next{};
  for (int s = 0; s < count; ++s) ++perLength[lengths[s]];
  perLength[0] = 0;
  std::uint32_t code = 0;
  for (int l = 1; l <= MaxCodeLength; ++l) {
    code = (code + perLength[l - 1]) << 1;
    next[l] = code;
  }
  for (int s = 0; s < count; ++s)
    codes[s] = lengths[s] ? static_cast<std::uint16_t>(Reverse(next[lengths[s]]++, lengths[s])) : 0;
}

// ---------------------------------------------------------------------------
// Writing bits

class TBitWriter {
 public:
  explicit TBitWriter(std::uint8_t* out) : out_(out) {}

  // Up to 32 bits when fewer than 32 are pending.
  void Put(std::uint32_t value, int count) {
    bits_ |= static_cast<std::uint64_t>(value) << pending_;
    pending_ += count;
    if (pending_ >= 32) Spill();
  }
  // Two codes of at most 16 bits each.
  void PutTwo(std::uint32_t first, int firstCount, std::uint32_t second, int secondCount) {
    bits_ |= static_cast<std::uint64_t>(first) << pending_;
    pending_ += firstCount;
    bits_ |= static_cast<std::uint64_t>(second) << pending_;
    pending_ += secondCount;
    if (pending_ >= 32) Spill();
  }
  // Pads to a byte boundary with zeros and answers the end.
  std::uint8_t* Align() {
    while (pending_ > 0) {
      *out_++ = static_cast<std::uint8_t>(bits_);
      bits_ >>= 8;
      pending_ -= 8;
    }
    pending_ = 0;
    bits_ = 0;
    return out_;
  }

 private:
  void Spill() {
    const auto word = static_cast<std::uint32_t>(bits_);
    out_[0] = static_cast<std::uint8_t>(word);
    out_[1] = static_cast<std::uint8_t>(word >> 8);
    out_[2] = static_cast<std::uint8_t>(word >> 16);
    out_[3] = static_cast<std::uint8_t>(word >> 24);
    out_ += 4;
    bits_ >>= 32;
    pending_ -= 32;
  }

  std::uint8_t* out_;
  std::uint64_t bits_ = 0;
  int pending_ = 0;
};

// A literal block's codes and the cost of its header.
struct TLiteralCode {
  std::uint8_t lengths[LiteralCodes + 2];  // literals and end of block, then two distance codes
  std::uint16_t codes[LiteralCodes];
  // The code lengths, run-length coded: symbols 0-18 with their extra bits.
  std::uint8_t runSymbols[LiteralCodes + 2];
  std::uint8_t runExtra[LiteralCodes + 2];
  int runCount = 0;
  std::uint8_t lengthCodeLengths[19];
  std::uint16_t lengthCodes[19];
  int lengthCodesSent = 4;  // HCLEN + 4
  std::uint64_t headerBits = 0;
};

// Run-length codes the code lengths (codes 16, 17 and 18 for repeats).
void RunLengthCode(TLiteralCode& c, int count) {
  const std::uint8_t* lengths = c.lengths;
  c.runCount = 0;
  auto emit = [&](int symbol, int extra) {
    c.runSymbols[c.runCount] = static_cast<std::uint8_t>(symbol);
    c.runExtra[c.runCount++] = static_cast<std::uint8_t>(extra);
  };
  for (int i = 0; i < count;) {
    const int value = lengths[i];
    int run = 1;
    while (i + run < count && lengths[i + run] == value) ++run;
    i += run;
    if (value == 0) {
      while (run >= 11) {
        const int r = std::min(run, 138);
        emit(18, r - 11);
        run -= r;
      }
      if (run >= 3) {
        emit(17, run - 3);
        run = 0;
      }
    } else {
      emit(value, 0);
      --run;
      while (run >= 3) {
        const int r = std::min(run, 6);
        emit(16, r - 3);
        run -= r;
      }
    }
    for (; run > 0; --run) emit(value, 0);
  }
}

constexpr int RunExtraBits(int symbol) {
  return symbol == 16 ? 2 : symbol == 17 ? 3 : symbol == 18 ? 7 : 0;
}

// The literal code of a block's counts, with its header worked out.
void PrepareLiteralCode(const THistogram& counts, TLiteralCode& c) {
  std::uint32_t frequency[LiteralCodes];
  std::copy(counts, counts + 256, frequency);
  frequency[EndOfBlock] = 1;
  BuildLengths(frequency, LiteralCodes, MaxCodeLength, c.lengths);
  BuildCodes(c.lengths, LiteralCodes, c.codes);
  // Two distance codes of one bit: none is used, and a complete code is
  // what every decoder takes.
  c.lengths[LiteralCodes] = 1;
  c.lengths[LiteralCodes + 1] = 1;
  RunLengthCode(c, LiteralCodes + 2);
  std::uint32_t runFrequency[19] = {};
  for (int i = 0; i < c.runCount; ++i) ++runFrequency[c.runSymbols[i]];
  BuildLengths(runFrequency, 19, MaxCodeLengthCode, c.lengthCodeLengths);
  BuildCodes(c.lengthCodeLengths, 19, c.lengthCodes);
  c.lengthCodesSent = 19;
  while (c.lengthCodesSent > 4 && c.lengthCodeLengths[CodeLengthOrder[c.lengthCodesSent - 1]] == 0)
    --c.lengthCodesSent;
  std::uint64_t bits = 3 + 5 + 5 + 4 + 3 * static_cast<std::uint64_t>(c.lengthCodesSent);
  for (int i = 0; i < c.runCount; ++i)
    bits += c.lengthCodeLengths[c.runSymbols[i]] + RunExtraBits(c.runSymbols[i]);
  c.headerBits = bits;
}

std::uint64_t BodyBits(const THistogram& counts, const TLiteralCode& c) {
  std::uint64_t bits = c.lengths[EndOfBlock];
  for (int s = 0; s < 256; ++s) bits += static_cast<std::uint64_t>(counts[s]) * c.lengths[s];
  return bits;
}

void WriteLiteralBlock(TBitWriter& out, const TLiteralCode& c, const std::uint8_t* data,
                       std::size_t size) {
  out.Put(0b100, 3);  // not final, dynamic codes
  out.Put(LiteralCodes - 257, 5);
  out.Put(2 - 1, 5);
  out.Put(static_cast<std::uint32_t>(c.lengthCodesSent - 4), 4);
  for (int i = 0; i < c.lengthCodesSent; ++i) out.Put(c.lengthCodeLengths[CodeLengthOrder[i]], 3);
  for (int i = 0; i < c.runCount; ++i) {
    const int symbol = c.runSymbols[i];
    out.Put(c.lengthCodes[symbol], c.lengthCodeLengths[symbol]);
    if (const int extra = RunExtraBits(symbol)) out.Put(c.runExtra[i], extra);
  }
  const std::uint16_t* codes = c.codes;
  const std::uint8_t* lengths = c.lengths;
  std::size_t i = 0;
  for (; i + 2 <= size; i += 2)
    out.PutTwo(codes[data[i]], lengths[data[i]], codes[data[i + 1]], lengths[data[i + 1]]);
  if (i < size) out.Put(codes[data[i]], lengths[data[i]]);
  out.Put(codes[EndOfBlock], lengths[EndOfBlock]);
}

// Stored blocks of `data`, none final; the writer is byte-aligned after.
std::uint8_t* WriteStored(TBitWriter& out, const std::uint8_t* data, std::size_t size) {
  std::uint8_t* at = nullptr;
  do {
    const std::size_t piece = std::min(size, StoredMax);
    out.Put(0b000, 3);
    at = out.Align();
    at[0] = static_cast<std::uint8_t>(piece);
    at[1] = static_cast<std::uint8_t>(piece >> 8);
    at[2] = static_cast<std::uint8_t>(~piece);
    at[3] = static_cast<std::uint8_t>(~piece >> 8);
    if (piece) std::memcpy(at + 4, data, piece);
    at += 4 + piece;
    out = TBitWriter(at);
    data += piece;
    size -= piece;
  } while (size > 0);
  return at;
}

// ---------------------------------------------------------------------------
// Reading a deflate stream's blocks

// The extra bits after each length and distance symbol: the reader only
// steps over a block's data, so it needs no base values.
constexpr std::uint8_t LengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                          2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::uint8_t DistanceExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                            6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// The 8 bytes at `p` as a little-endian number, whatever the host's byte
// order. Written out byte by byte, as gcc and clang recognise it: one
// unaligned load on a little-endian host (a loop here is not folded).
std::uint64_t LoadLittleEndian64(const std::uint8_t* p) {
  using W = std::uint64_t;
  return W{p[0]} | W{p[1]} << 8 | W{p[2]} << 16 | W{p[3]} << 24 | W{p[4]} << 32 | W{p[5]} << 40 |
         W{p[6]} << 48 | W{p[7]} << 56;
}

// Bits read least significant first, as deflate packs them; reading past
// the end gives zeros and marks the reader overrun.
class TBitReader {
 public:
  TBitReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::uint32_t Peek(int count) {
    std::uint64_t word = 0;
    const std::size_t byte = position_ >> 3;
    if (byte + 8 <= size_) {
      word = LoadLittleEndian64(data_ + byte);
    } else {
      for (std::size_t i = 0; i < 8 && byte + i < size_; ++i)
        word |= static_cast<std::uint64_t>(data_[byte + i]) << (8 * i);
    }
    return static_cast<std::uint32_t>(word >> (position_ & 7)) & ((1u << count) - 1);
  }
  void Skip(int count) { position_ += static_cast<std::size_t>(count); }
  std::uint32_t Take(int count) {
    const std::uint32_t value = Peek(count);
    Skip(count);
    return value;
  }
  // At least 57 bits from the position on, when `FastAhead` holds.
  bool FastAhead() const { return (position_ >> 3) + 8 <= size_; }
  std::uint64_t Window() const {
    return LoadLittleEndian64(data_ + (position_ >> 3)) >> (position_ & 7);
  }
  void AlignToByte() { position_ = (position_ + 7) & ~std::size_t{7}; }
  std::size_t Position() const { return position_; }
  const std::uint8_t* Data() const { return data_; }
  std::size_t Size() const { return size_; }
  void SetPosition(std::size_t position) { position_ = position; }
  bool Overrun() const { return position_ > 8 * size_; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t position_ = 0;
};

// A Huffman code's decoder: a table indexed by the next few bits answers
// the codes that short (the symbol and its code's length); the rare longer
// codes are decoded canonically, a bit at a time.
class TDecodeTable {
 public:
  // False for lengths that no decoder would take (an over-full code).
  bool Build(const std::uint8_t* lengths, int count) {
    count_.fill(0);
    maxLength_ = 0;
    for (int s = 0; s < count; ++s) {
      ++count_[lengths[s]];
      maxLength_ = std::max<int>(maxLength_, lengths[s]);
    }
    count_[0] = 0;
    std::int64_t left = 1;
    for (int l = 1; l <= MaxCodeLength; ++l) {
      left = 2 * left - count_[l];
      if (left < 0) return false;
    }
    // Symbols by code length, then by value: canonical order.
    std::array<std::uint16_t, MaxCodeLength + 2> offset{};
    for (int l = 1; l <= MaxCodeLength; ++l)
      offset[l + 1] = static_cast<std::uint16_t>(offset[l] + count_[l]);
    for (int s = 0; s < count; ++s)
      if (lengths[s]) sorted_[offset[lengths[s]]++] = static_cast<std::uint16_t>(s);
    bits_ = std::min(maxLength_, PrimaryBits);
    std::fill_n(entries_.begin(), std::size_t{1} << bits_, std::uint16_t{0});
    std::uint32_t code = 0;
    int index = 0;
    for (int l = 1; l <= bits_; ++l) {
      for (int k = 0; k < count_[l]; ++k, ++code) {
        const std::uint32_t reversed = Reverse(code, l);
        for (std::uint32_t i = reversed; i < (1u << bits_); i += 1u << l)
          entries_[i] = static_cast<std::uint16_t>(sorted_[index + k] << 4 | l);
      }
      index += count_[l];
      code <<= 1;
    }
    return true;
  }
  // The table's entry for the next bits: the symbol << 4 | the code's
  // length, or 0 for a longer code (or none).
  std::uint16_t Entry(std::uint64_t window) const { return entries_[window & ((1u << bits_) - 1)]; }
  // The next symbol, or -1 where no code matches.
  int Decode(TBitReader& in) const {
    if (maxLength_ == 0) return -1;
    const std::uint16_t entry = entries_[in.Peek(bits_)];
    if (entry & 15) {
      in.Skip(entry & 15);
      return entry >> 4;
    }
    const std::uint32_t window = in.Peek(maxLength_);
    int code = 0, first = 0, index = 0;
    for (int l = 1; l <= maxLength_; ++l) {
      code |= static_cast<int>((window >> (l - 1)) & 1);
      const int count = count_[l];
      if (code - first < count) {
        in.Skip(l);
        return sorted_[index + code - first];
      }
      index += count;
      first = (first + count) << 1;
      code <<= 1;
    }
    return -1;
  }

 private:
  static constexpr int PrimaryBits = 10;
  int bits_ = 0;
  int maxLength_ = 0;
  std::array<std::uint16_t, 1 << PrimaryBits> entries_{};
  std::array<std::uint16_t, MaxCodeLength + 1> count_{};
  std::array<std::uint16_t, 288> sorted_{};
};

bool ReadDynamicCodes(TBitReader& in, TDecodeTable& literals, TDecodeTable& distances) {
  const int literalCount = static_cast<int>(in.Take(5)) + 257;
  const int distanceCount = static_cast<int>(in.Take(5)) + 1;
  const int lengthCodeCount = static_cast<int>(in.Take(4)) + 4;
  std::uint8_t lengthCodeLengths[19] = {};
  for (int i = 0; i < lengthCodeCount; ++i)
    lengthCodeLengths[CodeLengthOrder[i]] = static_cast<std::uint8_t>(in.Take(3));
  TDecodeTable lengthCode;
  if (!lengthCode.Build(lengthCodeLengths, 19)) return false;
  std::uint8_t lengths[288 + 32] = {};
  const int total = literalCount + distanceCount;
  for (int i = 0; i < total;) {
    const int symbol = lengthCode.Decode(in);
    if (symbol < 0 || in.Overrun()) return false;
    if (symbol < 16) {
      lengths[i++] = static_cast<std::uint8_t>(symbol);
      continue;
    }
    int repeat = 0;
    std::uint8_t value = 0;
    if (symbol == 16) {
      if (i == 0) return false;
      value = lengths[i - 1];
      repeat = 3 + static_cast<int>(in.Take(2));
    } else if (symbol == 17) {
      repeat = 3 + static_cast<int>(in.Take(3));
    } else {
      repeat = 11 + static_cast<int>(in.Take(7));
    }
    if (i + repeat > total) return false;
    while (repeat--) lengths[i++] = value;
  }
  return literals.Build(lengths, literalCount) &&
         distances.Build(lengths + literalCount, distanceCount);
}

void FixedCodes(TDecodeTable& literals, TDecodeTable& distances) {
  std::uint8_t lengths[288 + 32];
  std::fill(lengths, lengths + 144, 8);
  std::fill(lengths + 144, lengths + 256, 9);
  std::fill(lengths + 256, lengths + 280, 7);
  std::fill(lengths + 280, lengths + 288, 8);
  std::fill(lengths + 288, lengths + 320, 5);
  literals.Build(lengths, 288);
  distances.Build(lengths + 288, 32);
}

// The fast part of SkipHuffmanBlock: the bits are held in a 64-bit word
// refilled from 8-byte loads (at least 56 bits after each), enough for a
// length and a distance with their extra bits (48) or for three literals
// of the short codes. Stops, with the reader where it stopped, at the end
// of the block (answering 1), on a long code or near the end of the data
// (answering 0), or on a symbol no stream holds (answering -1).
int SkipFast(TBitReader& in, const TDecodeTable& literals, const TDecodeTable& distances) {
  if (in.Size() < 8) return 0;
  const std::size_t start = in.Position();
  const std::uint8_t* next = in.Data() + (start >> 3);
  const std::uint8_t* const last = in.Data() + in.Size() - 8;  // the last 8-byte load
  std::uint64_t bits = 0;
  int held = 0;
  bool started = false;  // whether the bits before `start` in its byte are dropped
  int result = 0;
  auto take = [&](int count) {
    bits >>= count;
    held -= count;
  };
  while (next <= last) {
    bits |= LoadLittleEndian64(next) << held;
    next += (63 - held) >> 3;
    held |= 56;
    if (!started) {
      take(static_cast<int>(start & 7));
      started = true;
      continue;
    }
    std::uint16_t entry = 0;
    int symbol = 0;
    int literalsTaken = 0;
    for (; literalsTaken < 3; ++literalsTaken) {
      entry = literals.Entry(bits);
      symbol = entry >> 4;
      if (!(entry & 15) || symbol >= 256) break;
      take(entry & 15);
    }
    if (!(entry & 15)) break;                         // a long code
    if (symbol < 256 || literalsTaken > 0) continue;  // refill first
    if (symbol == EndOfBlock) {
      take(entry & 15);
      result = 1;
      break;
    }
    if (symbol > 285) {
      result = -1;
      break;
    }
    const int extra = LengthExtra[symbol - 257];
    const std::uint16_t distanceEntry = distances.Entry(bits >> ((entry & 15) + extra));
    if (!(distanceEntry & 15)) break;  // a long code
    const int distance = distanceEntry >> 4;
    if (distance > 29) {
      result = -1;
      break;
    }
    take((entry & 15) + extra + (distanceEntry & 15) + DistanceExtra[distance]);
  }
  if (started)
    in.SetPosition(static_cast<std::size_t>(next - in.Data()) * 8 - static_cast<std::size_t>(held));
  return result;
}

// Walks the symbols of a Huffman block up to its end of block.
bool SkipHuffmanBlock(TBitReader& in, const TDecodeTable& literals, const TDecodeTable& distances) {
  for (;;) {
    const int fast = SkipFast(in, literals, distances);
    if (fast != 0) return fast > 0;
    // A long code, or the end of the data near: one field at a time.
    const int symbol = literals.Decode(in);
    if (symbol < 0 || in.Overrun()) return false;
    if (symbol < 256) continue;
    if (symbol == EndOfBlock) return true;
    if (symbol > 285) return false;
    in.Skip(LengthExtra[symbol - 257]);
    const int distance = distances.Decode(in);
    if (distance < 0 || distance > 29) return false;
    in.Skip(DistanceExtra[distance]);
    if (in.Overrun()) return false;
  }
}

}  // namespace

void CountBytes(std::span<const std::uint8_t> data, THistogram& counts) {
  // Four tables, so that runs of one value do not wait on one counter.
  std::uint32_t partial[4][256] = {};
  const std::uint8_t* p = data.data();
  std::size_t i = 0;
  for (; i + 4 <= data.size(); i += 4) {
    ++partial[0][p[i]];
    ++partial[1][p[i + 1]];
    ++partial[2][p[i + 2]];
    ++partial[3][p[i + 3]];
  }
  for (; i < data.size(); ++i) ++partial[0][p[i]];
  for (int v = 0; v < 256; ++v)
    counts[v] = partial[0][v] + partial[1][v] + partial[2][v] + partial[3][v];
}

std::uint64_t LiteralBits(const THistogram& counts) {
  std::uint32_t frequency[LiteralCodes];
  std::copy(counts, counts + 256, frequency);
  frequency[EndOfBlock] = 1;
  std::uint8_t lengths[LiteralCodes];
  BuildLengths(frequency, LiteralCodes, MaxCodeLength, lengths);
  std::uint64_t bits = 0;
  for (int s = 0; s < 256; ++s) bits += static_cast<std::uint64_t>(counts[s]) * lengths[s];
  return bits;
}

void DeflateLiterals(std::span<const std::uint8_t> data, TBytes& out) {
  // At most the stored form: the data, and 5 bytes a stored block with a
  // byte of padding a block, the ending included.
  const std::size_t start = out.size();
  const std::size_t bound =
      data.size() + 6 * (data.size() / StoredMax + data.size() / LiteralBlockBytes + 3);
  out.resize(start + bound);
  TBitWriter writer(out.data() + start);
  auto code = std::make_unique<TLiteralCode>();
  for (std::size_t at = 0; at < data.size(); at += LiteralBlockBytes) {
    const std::size_t size = std::min(LiteralBlockBytes, data.size() - at);
    const std::uint8_t* block = data.data() + at;
    THistogram counts;
    CountBytes({block, size}, counts);
    PrepareLiteralCode(counts, *code);
    // A stored block costs its bytes and at most 5 more per 64 KiB piece.
    const std::uint64_t huffman = code->headerBits + BodyBits(counts, *code);
    const std::uint64_t stored = 8 * (size + 5 * ((size + StoredMax - 1) / StoredMax));
    if (huffman < stored) {
      WriteLiteralBlock(writer, *code, block, size);
    } else {
      writer = TBitWriter(WriteStored(writer, block, size));
    }
  }
  // The empty stored block that ends the band on a byte boundary.
  std::uint8_t* end = WriteStored(writer, nullptr, 0);
  out.resize(static_cast<std::size_t>(end - out.data()));
}

std::size_t ContinueDeflateStream(std::span<std::uint8_t> stream, std::size_t size) {
  if (size > stream.size() || stream.size() - size < ContinueSlack) return 0;
  TBitReader in(stream.data(), size);
  TDecodeTable literals, distances;
  std::size_t header = 0;
  for (bool final = false; !final;) {
    header = in.Position();
    final = in.Take(1) != 0;
    const std::uint32_t type = in.Take(2);
    if (type == 0) {
      in.AlignToByte();
      const std::uint32_t length = in.Take(16);
      const std::uint32_t complement = in.Take(16);
      if ((length ^ complement) != 0xFFFF) return 0;
      in.Skip(static_cast<int>(8 * length));
    } else if (type == 1) {
      FixedCodes(literals, distances);
      if (!SkipHuffmanBlock(in, literals, distances)) return 0;
    } else if (type == 2) {
      if (!ReadDynamicCodes(in, literals, distances) || !SkipHuffmanBlock(in, literals, distances))
        return 0;
    } else {
      return 0;
    }
    if (in.Overrun()) return 0;
  }
  const std::size_t end = in.Position();  // bits
  if ((end + 7) / 8 != size) return 0;    // the stream must end with its last block
  stream[header >> 3] &= static_cast<std::uint8_t>(~(1u << (header & 7)));
  // The empty stored block: three zero bits after the end of block, zeros to
  // the byte boundary, then its length 0 and that length's complement.
  if (end & 7) stream[end >> 3] &= static_cast<std::uint8_t>((1u << (end & 7)) - 1);
  std::size_t at = (end + 3 + 7) / 8;
  if (at > size) stream[size] = 0;
  stream[at] = 0x00;
  stream[at + 1] = 0x00;
  stream[at + 2] = 0xFF;
  stream[at + 3] = 0xFF;
  return at + 4;
}

std::uint32_t Adler32Combine(std::uint32_t first, std::uint32_t second,
                             std::uint64_t secondLength) {
  constexpr std::uint32_t Base = 65521;
  const auto remainder = static_cast<std::uint32_t>(secondLength % Base);
  std::uint32_t sum1 = first & 0xFFFF;
  std::uint32_t sum2 =
      static_cast<std::uint32_t>((static_cast<std::uint64_t>(remainder) * sum1) % Base);
  sum1 += (second & 0xFFFF) + Base - 1;
  sum2 += ((first >> 16) & 0xFFFF) + ((second >> 16) & 0xFFFF) + Base - remainder;
  if (sum1 >= Base) sum1 -= Base;
  if (sum1 >= Base) sum1 -= Base;
  if (sum2 >= (Base << 1)) sum2 -= (Base << 1);
  if (sum2 >= Base) sum2 -= Base;
  return sum1 | (sum2 << 16);
}

}  // namespace kapto::png
