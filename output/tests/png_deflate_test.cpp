// SPDX-License-Identifier: GPL-3.0-or-later
// The deflate pieces of the PNG encoder, read back with zlib, the reference
// inflater: literal blocks, libdeflate streams made to go on, streams joined,
// Adler-32 checksums combined.
#include "output/png_deflate.h"

#include <gtest/gtest.h>
#include <libdeflate.h>
#include <zlib.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace kapto::png {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Inflates a raw deflate stream with zlib; fails the test unless the stream
// ends with its final block exactly at its last byte.
Bytes Inflate(const Bytes& stream, std::size_t expected) {
  z_stream z{};
  EXPECT_EQ(inflateInit2(&z, -15), Z_OK);
  Bytes out(expected + 1);
  z.next_in = const_cast<Bytes::value_type*>(stream.data());
  z.avail_in = static_cast<uInt>(stream.size());
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  const int result = inflate(&z, Z_FINISH);
  EXPECT_EQ(result, Z_STREAM_END) << (z.msg ? z.msg : "");
  EXPECT_EQ(z.avail_in, 0u) << "bytes after the final block";
  out.resize(z.total_out);
  inflateEnd(&z);
  return out;
}

// The stream of a band as the encoder ends the file after it.
Bytes Finished(Bytes stream) {
  stream.insert(stream.end(), std::begin(FinalEmptyBlock), std::end(FinalEmptyBlock));
  return stream;
}

Bytes Literals(const Bytes& data) {
  TBytes out;
  DeflateLiterals(data, out);
  return Bytes(out.begin(), out.end());
}

// libdeflate's whole stream of `data`, made to go on.
Bytes Continued(const Bytes& data, int level) {
  libdeflate_compressor* c = libdeflate_alloc_compressor(level);
  Bytes out(libdeflate_deflate_compress_bound(c, data.size()) + ContinueSlack);
  const std::size_t size =
      libdeflate_deflate_compress(c, data.data(), data.size(), out.data(), out.size());
  libdeflate_free_compressor(c);
  EXPECT_GT(size, 0u);
  const std::size_t joined = ContinueDeflateStream(out, size);
  EXPECT_GT(joined, size);
  EXPECT_LE(joined, size + ContinueSlack);
  out.resize(joined);
  return out;
}

// Data of several kinds: empty, one byte, one value, every value, random,
// text-like, and filtered-photograph-like (small values around zero).
std::vector<std::pair<std::string, Bytes>> Samples() {
  std::mt19937 random(7);
  std::vector<std::pair<std::string, Bytes>> samples;
  samples.push_back({"empty", {}});
  samples.push_back({"one byte", {42}});
  samples.push_back({"one value", Bytes(100'000, 7)});
  Bytes every;
  for (int i = 0; i < 3000; ++i) every.push_back(static_cast<std::uint8_t>(i));
  samples.push_back({"every value", every});
  Bytes noise(300'000);
  for (auto& b : noise) b = static_cast<std::uint8_t>(random());
  samples.push_back({"noise", noise});
  Bytes text;
  const std::string words[] = {"deflate ", "band ", "row ", "filter ", "PNG ", "\n"};
  while (text.size() < 200'000) {
    const std::string& w = words[random() % 6];
    text.insert(text.end(), w.begin(), w.end());
  }
  samples.push_back({"text", text});
  std::normal_distribution<double> grain(0.0, 6.0);
  Bytes photo(700'000);
  for (auto& b : photo) b = static_cast<std::uint8_t>(static_cast<int>(std::lround(grain(random))));
  samples.push_back({"photograph", photo});
  return samples;
}

TEST(DeflateLiterals, ReadsBackWithZlib) {
  for (const auto& [name, data] : Samples()) {
    SCOPED_TRACE(name);
    const Bytes stream = Literals(data);
    EXPECT_EQ(Inflate(Finished(stream), data.size()), data);
    // Never much more than stored blocks would take (5 bytes a 64 KiB piece).
    EXPECT_LE(stream.size(), data.size() + 6 * (data.size() / 65535 + 3));
  }
}

// Filtered photographs shrink to close to their entropy.
TEST(DeflateLiterals, ComeCloseToTheEntropy) {
  std::mt19937 random(11);
  std::normal_distribution<double> grain(0.0, 7.0);
  Bytes data(1'000'000);
  for (auto& b : data) b = static_cast<std::uint8_t>(static_cast<int>(std::lround(grain(random))));
  THistogram counts;
  CountBytes(data, counts);
  double entropy = 0;
  for (const std::uint32_t n : counts)
    if (n) entropy -= n * std::log2(static_cast<double>(n) / static_cast<double>(data.size()));
  const double bytes = static_cast<double>(Literals(data).size());
  EXPECT_GT(8 * bytes, entropy);
  EXPECT_LT(bytes, entropy / 8 * 1.01);
  EXPECT_NEAR(static_cast<double>(LiteralBits(counts)), entropy, entropy * 0.01);
}

// Frequencies that grow like Fibonacci numbers would want codes longer than
// deflate's 15 bits: the codes are limited and the stream still reads.
TEST(DeflateLiterals, LimitCodeLengthsTo15Bits) {
  Bytes data;
  std::uint32_t a = 1, b = 1;
  for (int symbol = 0; symbol < 26; ++symbol) {
    data.insert(data.end(), a, static_cast<std::uint8_t>(symbol * 9));
    const std::uint32_t next = a + b;
    a = b;
    b = next;
  }
  std::shuffle(data.begin(), data.end(), std::mt19937(3));
  EXPECT_EQ(Inflate(Finished(Literals(data)), data.size()), data);
}

TEST(ContinueDeflateStream, LibdeflateStreamsOfEveryLevelGoOn) {
  for (const auto& [name, data] : Samples()) {
    for (int level = 0; level <= 12; ++level) {
      SCOPED_TRACE(name + " level " + std::to_string(level));
      EXPECT_EQ(Inflate(Finished(Continued(data, level)), data.size()), data);
    }
  }
}

// Bands made apart, by either road, join into one stream.
TEST(ContinueDeflateStream, BandsJoinIntoOneStream) {
  const auto samples = Samples();
  Bytes stream, expected;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const Bytes& data = samples[i].second;
    const Bytes band = i % 2 ? Literals(data) : Continued(data, 1 + static_cast<int>(i) % 9);
    stream.insert(stream.end(), band.begin(), band.end());
    expected.insert(expected.end(), data.begin(), data.end());
  }
  EXPECT_EQ(Inflate(Finished(stream), expected.size()), expected);
}

// What is not a whole deflate stream is refused and left as it was.
TEST(ContinueDeflateStream, RefusesWhatItCannotRead) {
  const Bytes good = [] {
    Bytes data(5000);
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i * i >> 3);
    libdeflate_compressor* c = libdeflate_alloc_compressor(6);
    Bytes out(libdeflate_deflate_compress_bound(c, data.size()));
    out.resize(libdeflate_deflate_compress(c, data.data(), data.size(), out.data(), out.size()));
    libdeflate_free_compressor(c);
    return out;
  }();
  std::vector<Bytes> bad;
  bad.push_back({0x07});                               // block type 3
  bad.push_back({0x01, 0x05, 0x00, 0xFB, 0xFF});       // stored, length and complement disagree
  bad.push_back({0x01, 0x05, 0x00, 0xFA});             // stored, cut short
  bad.push_back(Bytes(good.begin(), good.end() - 3));  // cut short
  Bytes longer = good;
  longer.push_back(0x00);  // a byte after the final block
  bad.push_back(longer);
  bad.push_back({0x02, 0x00});  // a block that is not final, then nothing
  for (const Bytes& stream : bad) {
    Bytes room = stream;
    room.resize(stream.size() + ContinueSlack, 0xAB);
    const Bytes before = room;
    EXPECT_EQ(ContinueDeflateStream(room, stream.size()), 0u);
    EXPECT_EQ(room, before);
  }
  Bytes tight = good;  // no room for the ending
  EXPECT_EQ(ContinueDeflateStream(tight, tight.size()), 0u);
}

TEST(Adler32Combine, AgreesWithZlib) {
  std::mt19937 random(5);
  Bytes data(100'000);
  for (auto& b : data) b = static_cast<std::uint8_t>(random());
  const auto adler = [](const std::uint8_t* p, std::size_t n) {
    return static_cast<std::uint32_t>(adler32(1, p, static_cast<uInt>(n)));
  };
  for (const std::size_t split : {std::size_t{0}, std::size_t{1}, std::size_t{5552},
                                  std::size_t{65521}, std::size_t{99'999}, data.size()}) {
    EXPECT_EQ(Adler32Combine(adler(data.data(), split),
                             adler(data.data() + split, data.size() - split), data.size() - split),
              adler(data.data(), data.size()))
        << split;
  }
}

}  // namespace
}  // namespace kapto::png
