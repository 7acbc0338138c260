// SPDX-License-Identifier: GPL-3.0-or-later
// An in-memory clipboard for unit tests: keeps a copy of each bitmap assigned.
#pragma once

#include <vector>

#include "platform/window_system.h"

namespace kapto {

class TMemoryClipboard final : public TClipboard {
 public:
  void AssignBitmap(const TBitmap& bitmap) override { contents.push_back(bitmap.Image()); }

  std::vector<TBitmapImage> contents;  // oldest first
};

}  // namespace kapto
