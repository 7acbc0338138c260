// SPDX-License-Identifier: GPL-3.0-or-later
// The image data: codes, their widths, table resets, sub-blocks and the
// order in which interlaced rows are read.
#include <gtest/gtest.h>

#include <random>

#include "gif_test_support.h"
#include "gifimage/gif_exception.h"
#include "gifimage/gif_writer.h"
#include "gifimage/hash_table.h"
#include "gifimage/lzw_encoder.h"

namespace kapto::test {
namespace {

// Runs the encoder alone on raw index pixels and checks its bytes, either directly or through
// ReadCodeStream, which gives back codes, widths and pixels. Known small outputs pin the exact
// packing; noise drives the string table to its limit and gives chosen sub-block sizes. The last
// tests take the parts below the encoder by themselves: the writer that cuts sub-blocks and the
// hash table that finds strings.
Bytes EncodeData(int bitsPerPixel, int width, int height, const Bytes& pixels, int colorCount,
                 bool interlaced = false) {
  TMemoryStream stream;
  TLZWEncoder().Encode(stream, bitsPerPixel, width, height, interlaced, pixels.data(), colorCount);
  return stream.Data();
}

TEST(LZWEncoder, SmallImagesGiveTheKnownBytes) {
  struct Case {
    const char* name;
    int bits, width, height, colors;
    Bytes pixels, expected;
  };
  // In the second case 0x44 0x54 unpacks to 4, 0, 1, 2 at three bits and 5 at four: clear, three
  // pixels, end, 16 bits in all.
  const Case cases[] = {
      {"2x2 checker", 1, 2, 2, 2, {0, 1, 1, 0}, {0x02, 0x03, 0x44, 0x02, 0x05, 0x00}},
      {"3x1 three colours", 2, 3, 1, 3, {0, 1, 2}, {0x02, 0x02, 0x44, 0x54, 0x00}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EncodeData(c.bits, c.width, c.height, c.pixels, c.colors), c.expected) << c.name;
  }
}

TEST(LZWEncoder, CodeWidthsOfTheSmallImages) {
  const CodeStream s = ReadCodeStream(EncodeData(1, 2, 2, {0, 1, 1, 0}, 2), 0);
  // Each pair is value and width. Strings 6 and 7 are known once the second 1 is read, so the last
  // pixel and the end code take 4 bits.
  const std::vector<std::pair<int, int>> expected = {{4, 3}, {0, 3}, {1, 3},
                                                     {1, 3}, {0, 4}, {5, 4}};
  ASSERT_EQ(s.codes.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(s.codes[i].value, expected[i].first) << i;
    EXPECT_EQ(s.codes[i].width, expected[i].second) << i;
  }
}

TEST(LZWEncoder, OneAndZeroBitImagesUseMinimumCodeSizeTwo) {
  for (int bits : {0, 1}) {
    const Bytes data = EncodeData(bits, 4, 1, {0, 0, 0, 0}, bits == 0 ? 1 : 2);
    EXPECT_EQ(data[0], 2) << bits;
    const CodeStream s = ReadCodeStream(data, 0);
    EXPECT_EQ(s.codes.front().value, 4);
    EXPECT_EQ(s.codes.front().width, 3);
    EXPECT_EQ(s.pixels, (Bytes{0, 0, 0, 0}));
  }
}

// Sub-block layout, found by growing a random image until the packed codes
// come to exactly n bytes.
Bytes DataOfPackedSize(std::size_t n) {
  std::mt19937 random(7);
  Bytes pixels;
  for (int length = 1; length < 4000; ++length) {
    pixels.push_back(static_cast<std::uint8_t>(random() & 0xFF));
    Bytes data = EncodeData(8, length, 1, pixels, 256);
    // Takes off the code size byte, the terminator and one length byte for each started group of
    // 256. A total of 258 gives 258 - 2 - 1 = 255, and 260 gives 260 - 2 - 2 = 256.
    const std::size_t packed = data.size() - 1 - 1 - (data.size() - 2 + 255) / 256;
    if (packed == n) return data;
  }
  // One more pixel can add over 8 bits and step past a byte count; the empty result then fails the
  // caller's size assertion.
  return {};
}

TEST(LZWEncoder, DataOfExactly255BytesIsOneFullSubBlockThenTheTerminator) {
  const Bytes data = DataOfPackedSize(255);
  // Code size, length, payload and terminator. A full last block must not be followed by an empty
  // one, since a length of 0 is itself the terminator.
  ASSERT_EQ(data.size(), 1 + 1 + 255 + 1u);
  EXPECT_EQ(data[1], 255);
  EXPECT_EQ(data.back(), 0);
}

TEST(LZWEncoder, DataOf256BytesEndsWithAOneByteSubBlock) {
  const Bytes data = DataOfPackedSize(256);
  ASSERT_EQ(data.size(), 1 + 256 + 2 + 1u);
  EXPECT_EQ(data[1], 255);
  // The first block's length is at 1 and its payload at 2 to 256, so 257 is the length of the
  // second block.
  EXPECT_EQ(data[257], 1);
  EXPECT_EQ(data.back(), 0);
}

TEST(LZWEncoder, TableIsResetAfterCode4094At12Bits) {
  std::mt19937 random(1);
  Bytes pixels(60000);
  for (auto& p : pixels) p = static_cast<std::uint8_t>(random());
  const CodeStream s = ReadCodeStream(EncodeData(8, 600, 100, pixels, 256), 0);
  EXPECT_EQ(s.pixels, pixels);

  std::vector<std::size_t> clears;
  for (std::size_t i = 0; i < s.codes.size(); ++i) {
    if (s.codes[i].value == 256) clears.push_back(i);
  }
  // Three clears give at least two complete tables to measure, besides the one cut off by the end
  // of the image.
  ASSERT_GE(clears.size(), 3u);
  EXPECT_EQ(clears[0], 0u);
  EXPECT_EQ(s.codes[0].width, 9);
  for (std::size_t k = 1; k < clears.size(); ++k) {
    // Codes 258..4094 are given out: 3837 strings, so 3838 codes per table.
    EXPECT_EQ(clears[k] - clears[k - 1] - 1, 3838u) << k;
    EXPECT_EQ(s.codes[clears[k] - 1].width, 12);
    // The clear code itself still has the old width; only the code after it drops back to 9 bits.
    EXPECT_EQ(s.codes[clears[k]].width, 12);
    EXPECT_EQ(s.codes[clears[k] + 1].width, 9);
  }
  int widest = 0;
  for (const Code& c : s.codes) widest = std::max(widest, c.width);
  EXPECT_EQ(widest, 12);
}

TEST(LZWEncoder, InterlacedRowsAreReadInPassOrder) {
  struct Case {
    int height;
    Bytes order;
  };
  // The passes take every 8th row from 0, every 8th from 4, every 4th from 2 and every 2nd from 1.
  // Height 9 gives 0 8, 4, 2 6, 1 3 5 7; at height 3 the second pass has no row.
  const Case cases[] = {
      {1, {0}}, {3, {0, 2, 1}}, {5, {0, 4, 2, 1, 3}}, {9, {0, 8, 4, 2, 6, 1, 3, 5, 7}}};
  for (const Case& c : cases) {
    const int width = 3;
    Bytes pixels;
    // Each row is filled with its own number, so the decoded pixels spell out the order in which
    // rows were read.
    for (int y = 0; y < c.height; ++y)
      pixels.insert(pixels.end(), width, static_cast<std::uint8_t>(y));
    const CodeStream s =
        ReadCodeStream(EncodeData(4, width, c.height, pixels, 16, /*interlaced=*/true), 0);
    Bytes expected;
    for (std::uint8_t row : c.order) expected.insert(expected.end(), width, row);
    EXPECT_EQ(s.pixels, expected) << "height " << c.height;
  }
}

TEST(LZWEncoder, PixelAtColorCountIsRejected) {
  // 216 colours make an 8-bit table, but index 216 is still not a colour.
  for (std::size_t at : {std::size_t{0}, std::size_t{5}}) {
    Bytes pixels(10, 3);
    pixels[at] = 216;
    TMemoryStream stream;
    try {
      TLZWEncoder().Encode(stream, 8, 10, 1, false, pixels.data(), 216);
      FAIL() << "no exception";
    } catch (const GIFException& e) {
      EXPECT_STREQ(e.what(), "Color not in color table");
    }
    // The code size byte and the sub-block in progress; no terminator.
    const Bytes& data = stream.Data();
    ASSERT_GE(data.size(), 3u);
    EXPECT_EQ(data[0], 8);
    // The unfinished block is still written on the way out, with a length that matches the bytes
    // present.
    EXPECT_EQ(data[1], data.size() - 2);
  }
  // Index 215, the highest valid one, must pass, which fixes the limit on both sides.
  EXPECT_NO_THROW(EncodeData(8, 2, 1, {215, 0}, 216));
}

TEST(GIFWriter, CutsDataIntoSubBlocksAndRefusesToReadOrSeek) {
  TMemoryStream target;
  {
    // The inner scope matters: the writer's destructor sends the last partial block, so 300 bytes
    // become 1 + 255 and then 1 + 45.
    TGIFWriter writer(target);
    Bytes data(300, 0xAB);
    // The whole count is reported as accepted although 45 bytes are still held back in the writer.
    EXPECT_EQ(writer.Write(data.data(), data.size()), 300u);
    EXPECT_EQ(target.Data().size(), 256u);  // one whole block so far
    std::uint8_t byte;
    EXPECT_THROW(writer.Read(&byte, 1), EPlatformError);
    EXPECT_THROW(writer.SetPosition(0), EPlatformError);
  }
  ASSERT_EQ(target.Data().size(), 256u + 46u);
  EXPECT_EQ(target.Data()[0], 255);
  EXPECT_EQ(target.Data()[256], 45);
}

TEST(GIFWriter, ShortWriteOfASubBlockRaisesTheStreamError) {
  // The limit falls inside the first sub-block, which takes 256 bytes with its length, so the
  // error has to come out through the encoder.
  TShortStream target(100);
  Bytes pixels(5000);
  std::mt19937 random(3);
  for (auto& p : pixels) p = static_cast<std::uint8_t>(random());
  EXPECT_THROW(TLZWEncoder().Encode(target, 8, 100, 50, false, pixels.data(), 256), EStreamError);
}

// On small code sizes a probe cycle of the table can fill up; the table then
// answers "not found" and refuses the string instead of searching forever.
TEST(HashTable, FullProbeCycleEndsTheSearch) {
  THashTable table;
  // Keys whose home slot lies in the cycle of slot 1 (the powers of 2).
  std::vector<bool> inCycle(THashTable::kSize);
  // Doubling modulo an odd size can be undone, so the first slot met twice is slot 1 itself and
  // the walk covers the whole cycle.
  for (int s = 1; !inCycle[static_cast<std::size_t>(s)]; s = THashTable::NextSlot(s)) {
    inCycle[static_cast<std::size_t>(s)] = true;
  }
  std::vector<std::uint32_t> keys;
  // The cycle has 4004 slots, half of the 8008 nonzero ones, so this many distinct keys fill it
  // completely. Keys are tried in rising order, which rules out duplicates.
  for (std::uint32_t key = 0; keys.size() < 4004; ++key) {
    if (inCycle[static_cast<std::size_t>(THashTable::HashKey(key))]) keys.push_back(key);
  }
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // The remainder keeps codes within the 12 bits an entry has for them; repeated codes do no
    // harm, as strings are found by key.
    ASSERT_TRUE(table.Insert(keys[i], static_cast<int>(i % 4000))) << i;
  }
  // Starting above the largest stored key ensures the key is absent, and the shared home slot
  // sends its search into the full cycle.
  std::uint32_t absent = keys.back() + 1;
  while (THashTable::HashKey(absent) != THashTable::HashKey(keys[0])) ++absent;
  EXPECT_EQ(table.Lookup(absent), -1);
  EXPECT_FALSE(table.Insert(absent, 1));
  // The refused insert must leave earlier entries as they were: key 10 was stored with code 10.
  EXPECT_EQ(table.Lookup(keys[10]), 10);
}

TEST(HashTable, NextSlotDoublesModuloTheSize) {
  // Doubling 0 would stay at 0 for ever, so that slot steps to the last one instead.
  EXPECT_EQ(THashTable::NextSlot(0), 8008);
  EXPECT_EQ(THashTable::NextSlot(1), 2);
  EXPECT_EQ(THashTable::NextSlot(5000), 10000 - 8009);
  // The key is mixed with itself shifted right by 4 bits: 0x12345 ^ 0x1234 is 0x13171, or 78193,
  // which leaves slot 6112.
  EXPECT_EQ(THashTable::HashKey(0x12345), (0x12345 ^ 0x1234) % 8009);
}

}  // namespace
}  // namespace kapto::test
