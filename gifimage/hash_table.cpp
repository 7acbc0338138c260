#include "gifimage/hash_table.h"

#include <cstring>

namespace kapto {

THashTable::THashTable() : slots_(new std::uint32_t[kSize]) {
  Reset();
}

void THashTable::Reset() {
  std::memset(slots_.get(), 0xFF, kSize * sizeof(std::uint32_t));
}

}  // namespace kapto
