// SPDX-License-Identifier: GPL-3.0-or-later
#include "gifimage/hash_table.h"

#include <cstring>

namespace kapto {

// Allocates the hash store, empties it and sorts the slots into probe cycles, a classification
// computed once on first use.
THashTable::THashTable()
    : store_(new std::uint32_t[std::size_t{1} << kStoreBits]), cycles_(Cycles()) {
  Reset();
}

void THashTable::Reset() {
  // Filling bytes with 0xFF makes each 32-bit entry 0xFFFFFFFF.
  std::memset(store_.get(), 0xFF, (std::size_t{1} << kStoreBits) * sizeof(std::uint32_t));
  zeroUsed_ = false;
  used_[0] = used_[1] = 0;
}

const std::array<THashTable::TCycle, THashTable::kSize>& THashTable::Cycles() {
  static const std::array<TCycle, kSize> cycles = [] {
    std::array<TCycle, kSize> c;
    c.fill(Others);
    c[0] = SlotZero;
    // Follows NextSlot() from slot 1 until it returns to a slot already marked.
    for (int s = 1; c[static_cast<std::size_t>(s)] != PowersOfTwo; s = NextSlot(s))
      c[static_cast<std::size_t>(s)] = PowersOfTwo;
    return c;
  }();
  return cycles;
}

}  // namespace kapto
