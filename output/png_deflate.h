// SPDX-License-Identifier: GPL-3.0-or-later
// Deflate pieces for the PNG encoder's bands (png_image.cpp). A band of
// filtered rows becomes a run of deflate blocks that is not final and ends
// on a byte boundary, so that the bands of a picture, compressed apart (and
// at the same time), join one after the other into the one zlib stream of
// the file:
//
//   zlib header | band 0 | band 1 | ... | band n-1 | final empty block | Adler-32
//
// Two roads make a band's blocks: libdeflate's LZ77 compressor, whose
// stream always ends with a final block (ContinueDeflateStream turns it
// into one that goes on), and DeflateLiterals, Huffman-coded literals for
// rows that LZ77 matching cannot shorten (noise, photographs), which is
// both faster and smaller there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace kapto::png {

// An allocator whose vectors grow without zeroing the new bytes: the
// encoder's buffers are written before they are read, and zeroing them would
// cost as much as a filter pass.
template <class T>
struct TNoInitAllocator : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = TNoInitAllocator<U>;
  };
  TNoInitAllocator() = default;
  template <class U>
  TNoInitAllocator(const TNoInitAllocator<U>&) noexcept {}
  template <class U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... A>
  void construct(U* p, A&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<A>(args)...);
  }
};
using TBytes = std::vector<std::uint8_t, TNoInitAllocator<std::uint8_t>>;

// How many of `data`'s bytes each value has.
using THistogram = std::uint32_t[256];
void CountBytes(std::span<const std::uint8_t> data, THistogram& counts);

// The bits that Huffman-coded literals take for bytes counted in `counts`
// (the block's header not included): close to the bytes' order-0 entropy.
std::uint64_t LiteralBits(const THistogram& counts);

// Appends `data` as deflate blocks of Huffman-coded literals (stored blocks
// where those would be larger), none of them final, then an empty stored
// block, so that the blocks end on a byte boundary.
void DeflateLiterals(std::span<const std::uint8_t> data, TBytes& out);

// `stream[0, size)` is a whole raw deflate stream whose last block is
// final. Clears that block's final bit and puts an empty stored block after
// it, so that the stream goes on, byte-aligned, with what follows: the
// stream grows by 4 or 5 bytes (`stream` must hold them; its bytes from
// `size` on are overwritten). Answers the new size, or 0, changing
// nothing, when `stream` does not read as a deflate stream.
std::size_t ContinueDeflateStream(std::span<std::uint8_t> stream, std::size_t size);

// The bytes ContinueDeflateStream may add.
constexpr std::size_t ContinueSlack = 5;

// A final block without data (fixed Huffman codes, end of block only): what
// ends the zlib stream after the last band.
constexpr std::uint8_t FinalEmptyBlock[2] = {0x03, 0x00};

// The Adler-32 of two pieces one after the other, from the checksums of
// each and the length of the second.
std::uint32_t Adler32Combine(std::uint32_t first, std::uint32_t second, std::uint64_t secondLength);

}  // namespace kapto::png
