// SPDX-License-Identifier: GPL-3.0-or-later
// THashTable: the LZW string table.
//
// A key is (prefix code << 8) | pixel. The table's behaviour is that of an
// open-addressing hash of kSize (a prime) slots whose probe sequence from a
// key's home slot HashKey(key) doubles the slot modulo kSize (NextSlot):
// that sequence stays in one of three cycles (slot 0, which goes on into the
// cycle of the powers of 2, that cycle, and the other one), and a string
// whose cycle holds no empty slot cannot be stored (Insert answers false).
// The GIF writer's files depend on exactly when that happens, on small code
// sizes.
//
// The strings are kept elsewhere, in a larger power-of-two table probed
// linearly from a multiplicative hash, which finds a key (or its absence)
// in one or two probes most of the time; the cycles' fill is counted, so
// that Insert refuses exactly the strings the doubling table would.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

namespace kapto {

class THashTable {
 public:
  static constexpr int kSize = 8009;  // prime

  THashTable();

  void Reset();

  // The code stored for `key`, or -1.
  int Lookup(std::uint32_t key) const {
    for (std::uint32_t slot = StoreSlot(key);; slot = (slot + 1) & kStoreMask) {
      const std::uint32_t entry = store_[slot];
      if ((entry >> 12) == key) return static_cast<int>(entry & 0xFFF);
      if (entry == kEmpty) return -1;
    }
  }

  // Lookup that also remembers where a missing key would go, for an Insert
  // of that key that follows (FindOrPlace then InsertPlaced, with no other
  // change of the table between them).
  int FindOrPlace(std::uint32_t key) {
    for (std::uint32_t slot = StoreSlot(key);; slot = (slot + 1) & kStoreMask) {
      const std::uint32_t entry = store_[slot];
      if ((entry >> 12) == key) return static_cast<int>(entry & 0xFFF);
      if (entry == kEmpty) {
        placed_ = slot;
        return -1;
      }
    }
  }
  bool InsertPlaced(std::uint32_t key, int code) {
    if (!Admit(key)) return false;
    store_[placed_] = (key << 12) | (static_cast<std::uint32_t>(code) & 0xFFF);
    return true;
  }

  // Stores `code` for a key that Lookup did not find. Answers false when the
  // key's probe cycle holds no empty slot, so the string cannot be stored.
  bool Insert(std::uint32_t key, int code) {
    if (FindOrPlace(key) >= 0) return false;
    return InsertPlaced(key, code);
  }

  static int HashKey(std::uint32_t key) { return static_cast<int>((key ^ (key >> 4)) % kSize); }

  // Doubles the slot modulo kSize; slot 0 goes on to kSize - 1.
  static int NextSlot(int slot) {
    const int step = slot == 0 ? 1 : kSize - slot;
    slot -= step;
    return slot < 0 ? slot + kSize : slot;
  }

 private:
  // The doubling table's cycles: 2 has order 4004 modulo kSize, so slots 1
  // to kSize - 1 fall into two cycles of 4004 slots, the powers of 2 (which
  // holds kSize - 1) and the rest; slot 0 leads into the first.
  static constexpr int kCycleSlots = 4004;
  enum TCycle : std::uint8_t { SlotZero, PowersOfTwo, Others };
  static const std::array<TCycle, kSize>& Cycles();

  // Whether the doubling table would find an empty slot for `key`; counts it
  // in when it would.
  bool Admit(std::uint32_t key) {
    const int home = HashKey(key);
    switch (cycles_[static_cast<std::size_t>(home)]) {
      case SlotZero:
        if (!zeroUsed_) {
          zeroUsed_ = true;
          return true;
        }
        [[fallthrough]];
      case PowersOfTwo:
        if (used_[0] == kCycleSlots) return false;
        ++used_[0];
        return true;
      case Others:
        if (used_[1] == kCycleSlots) return false;
        ++used_[1];
        return true;
    }
    return false;
  }

  static constexpr int kStoreBits = 14;  // four times the strings a table holds
  static constexpr std::uint32_t kStoreMask = (1u << kStoreBits) - 1;
  static constexpr std::uint32_t kEmpty = 0xFFFFFFFF;  // no key has all 20 bits set with code 4095
  static std::uint32_t StoreSlot(std::uint32_t key) {
    return (key * 0x9E3779B1u) >> (32 - kStoreBits);
  }

  std::unique_ptr<std::uint32_t[]> store_;  // (key << 12) | code, or kEmpty
  std::uint32_t placed_ = 0;
  const std::array<TCycle, kSize>& cycles_;
  bool zeroUsed_ = false;
  int used_[2] = {0, 0};  // slots taken in the powers of 2's cycle and in the other
};

}  // namespace kapto
