// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/region_choice.h"

#include "app/region_selection.h"

namespace kapto {

// Passes both arguments on by reference and returns the result unchanged, still in the pixels of
// `desktop`.
std::optional<TRect> ChooseRegion(const TBitmapImage& desktop,
                                  const std::vector<TScreenArea>& screens) {
  return SelectRegion(desktop, screens);
}

}  // namespace kapto
