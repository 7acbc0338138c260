// SPDX-License-Identifier: GPL-3.0-or-later
// The fast paths of the GIF road against plain references: the LZW encoder
// against the textbook greedy LZW over the doubling hash table it had
// before (same bytes), the string table against that hash (same answers,
// the refusals of a full probe cycle included), and the web palette's
// vector mapping against the palette's rule at every channel value.
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "gif_test_support.h"
#include "gifimage/hash_table.h"
#include "gifimage/lzw_encoder.h"
#include "gifimage/reduce_colors.h"
#include "gifimage/web_palette.h"

namespace kapto::test {
namespace {

// The string table as it was: 8009 slots probed by doubling the slot.
class TDoublingTable {
 public:
  TDoublingTable() : slots_(THashTable::kSize, kEmpty) {}
  void Reset() { std::fill(slots_.begin(), slots_.end(), kEmpty); }
  int Lookup(std::uint32_t key) const {
    int slot = THashTable::HashKey(key);
    for (int probes = 0; probes < 4006; ++probes) {
      const std::uint32_t entry = slots_[static_cast<std::size_t>(slot)];
      if (entry == kEmpty) return -1;
      if ((entry >> 12) == key) return static_cast<int>(entry & 0xFFF);
      slot = THashTable::NextSlot(slot);
    }
    return -1;
  }
  bool Insert(std::uint32_t key, int code) {
    int slot = THashTable::HashKey(key);
    for (int probes = 0; probes < 4006; ++probes) {
      std::uint32_t& entry = slots_[static_cast<std::size_t>(slot)];
      if (entry == kEmpty) {
        entry = key << 12 | static_cast<std::uint32_t>(code);
        return true;
      }
      slot = THashTable::NextSlot(slot);
    }
    return false;
  }

 private:
  static constexpr std::uint32_t kEmpty = 0xFFFFFFFF;
  std::vector<std::uint32_t> slots_;
};

// Greedy LZW, one table probe a pixel, with the encoder's code widths.
class TReferenceEncoder final : public TGIFEncoder {
 protected:
  void EmitCode(int code) override {
    TGIFEncoder::EmitCode(code);
    if (resetPending_) {
      codeSize_ = initialCodeSize_;
      maxCode_ = LowMask(codeSize_);
      resetPending_ = false;
    } else if (nextCode_ > maxCode_) {
      ++codeSize_;
      maxCode_ = codeSize_ == 12 ? 4096 : LowMask(codeSize_);
    }
  }
  void ResetTable() override {
    TGIFEncoder::ResetTable();
    table_.Reset();
    nextCode_ = firstCode_;
  }
  void EncodePixels() override {
    ResetTable();
    cursor_ = pixels_;
    int prefix = *cursor_++;
    CheckPixel(prefix);
    while (NextPixel()) {
      const int pixel = *cursor_++;
      CheckPixel(pixel);
      const std::uint32_t key =
          static_cast<std::uint32_t>(prefix) << 8 | static_cast<std::uint32_t>(pixel);
      const int code = table_.Lookup(key);
      if (code >= 0) {
        prefix = code;
        continue;
      }
      EmitCode(prefix);
      if (nextCode_ >= 4095 || !table_.Insert(key, nextCode_)) {
        ResetTable();
      } else {
        ++nextCode_;
      }
      prefix = pixel;
    }
    EmitCode(prefix);
  }

 private:
  TDoublingTable table_;
  int nextCode_ = 0;
};

template <class Encoder>
Bytes Encode(int bits, int width, int height, bool interlaced, const Bytes& pixels, int colors) {
  TMemoryStream stream;
  Encoder().Encode(stream, bits, width, height, interlaced, pixels.data(), colors);
  return stream.Data();
}

// Images of every code size, plain and interlaced, of noise, of runs of
// every length, of repeating patterns and of mixtures of them.
TEST(LZWReference, TheEncoderWritesTheReferenceBytes) {
  std::mt19937 random(17);
  for (const int bits : {1, 2, 3, 4, 6, 8}) {
    const int colors = 1 << bits;
    for (const auto& [width, height] :
         {std::pair{1, 1}, std::pair{17, 5}, std::pair{256, 64}, std::pair{640, 48}}) {
      for (int kind = 0; kind < 4; ++kind) {
        Bytes pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        int run = 0, value = 0;
        for (std::size_t i = 0; i < pixels.size(); ++i) {
          switch (kind) {
            case 0:
              value = static_cast<int>(random() % static_cast<unsigned>(colors));
              break;
            case 1:
              if (run-- <= 0) {
                run = static_cast<int>(random() % 300);
                value = static_cast<int>(random() % static_cast<unsigned>(colors));
              }
              break;
            case 2:
              value = static_cast<int>((i * 7 / 3) % static_cast<std::size_t>(colors));
              break;
            default:
              value = (i / 1000) % 2 ? static_cast<int>(random() % static_cast<unsigned>(colors))
                                     : 1 % colors;
          }
          pixels[i] = static_cast<std::uint8_t>(value);
        }
        for (const bool interlaced : {false, true}) {
          ASSERT_EQ(Encode<TLZWEncoder>(bits, width, height, interlaced, pixels, colors),
                    Encode<TReferenceEncoder>(bits, width, height, interlaced, pixels, colors))
              << bits << " bits " << width << "x" << height << " kind " << kind
              << (interlaced ? " interlaced" : "");
        }
      }
    }
  }
}

// The table answers as the doubling table does, to random keys and to keys
// that crowd one probe cycle until it is full; and after a reset.
TEST(LZWReference, TheTableAnswersAsTheDoublingTable) {
  std::mt19937 random(23);
  // The cycle of the powers of 2, which slot 0 leads into.
  std::vector<bool> powers(THashTable::kSize);
  for (int s = 1; !powers[static_cast<std::size_t>(s)]; s = THashTable::NextSlot(s))
    powers[static_cast<std::size_t>(s)] = true;
  powers[0] = true;
  THashTable table;
  TDoublingTable reference;
  for (int round = 0; round < 3; ++round) {
    std::vector<std::uint32_t> keys;
    for (int i = 0; i < 9000; ++i) {
      std::uint32_t key = random() & 0xFFFFF;
      // Most keys of round 1 in the cycle of the powers of 2, of round 2 in
      // the other one.
      if (round > 0) {
        while (powers[static_cast<std::size_t>(THashTable::HashKey(key))] != (round == 1) &&
               random() % 8)
          key = random() & 0xFFFFF;
      }
      keys.push_back(key);
    }
    int refused = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
      const std::uint32_t key = keys[i];
      ASSERT_EQ(table.Lookup(key), reference.Lookup(key)) << i;
      if (reference.Lookup(key) >= 0) continue;
      const bool stored = reference.Insert(key, static_cast<int>(i % 4000));
      refused += !stored;
      ASSERT_EQ(table.Insert(key, static_cast<int>(i % 4000)), stored)
          << "round " << round << " key " << i;
    }
    if (round > 0) {
      EXPECT_GT(refused, 0) << "no cycle filled up";
    }
    table.Reset();
    reference.Reset();
  }
}

// Every channel value, on a 32-bit picture (the vector road) and on a 24-bit
// one (the tables): the index the palette's rule gives.
TEST(WebPaletteMapping, EveryChannelValueFollowsTheRule) {
  for (const bool wide : {true, false}) {
    auto source =
        MakeScreenBitmap(256, 256, [](int x, int y) { return RGB(x, y, (x * 7 + y * 13) & 0xFF); });
    if (!wide) source->SetPixelFormat(TPixelFormat::pf24bit);
    const auto result = ReduceColors(*source, rmNetscape, dmNearest, 8, nullptr);
    EXPECT_EQ(source->PixelFormat(), TPixelFormat::pf24bit);
    for (int y = 0; y < 256; ++y) {
      const std::uint8_t* row = static_cast<const TBitmap&>(*result).ScanLine(y);
      for (int x = 0; x < 256; ++x)
        ASSERT_EQ(row[x],
                  kapto::WebIndex(WebLevel(x), WebLevel(y), WebLevel((x * 7 + y * 13) & 0xFF)))
            << x << "," << y << (wide ? " 32-bit" : " 24-bit");
    }
  }
}

}  // namespace
}  // namespace kapto::test
