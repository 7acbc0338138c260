// THashTable: the LZW string table, an open-addressing hash of fixed size.
//
// A slot holds (key << 12) | code, where the key is (prefix code << 8) | pixel.
// A slot whose key bits are all ones is empty; codes never exceed 4094, so no
// real key reads as empty.
#pragma once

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
    int slot = HashKey(key);
    for (int probes = 0; probes < kMaxProbes; ++probes) {
      const std::uint32_t entry = slots_[slot];
      if ((entry >> 12) == kEmptyKey) return -1;
      if ((entry >> 12) == key) return static_cast<int>(entry & 0xFFF);
      slot = NextSlot(slot);
    }
    return -1;
  }

  // Stores `code` for a key that Lookup did not find. Answers false when the
  // key's probe cycle holds no empty slot, so the string cannot be stored.
  bool Insert(std::uint32_t key, int code) {
    int slot = HashKey(key);
    for (int probes = 0; probes < kMaxProbes; ++probes) {
      if ((slots_[slot] >> 12) == kEmptyKey) {
        slots_[slot] = (key << 12) | (static_cast<std::uint32_t>(code) & 0xFFF);
        return true;
      }
      slot = NextSlot(slot);
    }
    return false;
  }

  static int HashKey(std::uint32_t key) { return static_cast<int>((key ^ (key >> 4)) % kSize); }

  // Doubles the slot modulo kSize; slot 0 goes on to kSize - 1.
  static int NextSlot(int slot) {
    const int step = slot == 0 ? 1 : kSize - slot;
    slot -= step;
    return slot < 0 ? slot + kSize : slot;
  }

 private:
  static constexpr std::uint32_t kEmptyKey = 0xFFFFF;
  // 2 has order 4004 modulo kSize, so a probe sequence repeats after at most
  // 4005 slots (one more when it starts at slot 0). Tables of 7- or 8-bit
  // images never fill a cycle; smaller minimum code sizes can, and without a
  // bound the search would never end there. Probing this far visits every slot
  // the cycle can reach, so answers are unchanged wherever the unbounded search
  // would have ended.
  static constexpr int kMaxProbes = 4006;

  std::unique_ptr<std::uint32_t[]> slots_;
};

}  // namespace kapto
