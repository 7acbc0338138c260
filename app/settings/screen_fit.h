// SPDX-License-Identifier: GPL-3.0-or-later
// A window placement read from the settings is a request: the window opens
// whole on a screen that exists now, at most that screen's size. The
// screens may have changed since the values were stored (a monitor
// unplugged, a smaller one), and the file may hold anything.
#pragma once

#include <vector>

#include "platform/graphics/types.h"

namespace kapto {

// Outer bounds as the settings hold them: a corner and a size, each any int
// (a right edge made from them may not fit an int).
struct TOuterBounds {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const TOuterBounds&) const = default;
};

// The bounds moved and shrunk onto the work area (each screen's part that
// windows may cover) that the wanted bounds overlap most, or the one
// nearest to them; a size below one pixel becomes one. `areas` lists the
// primary screen first; when the position means nothing to the window
// system (Wayland places windows itself), only the size is fitted, to the
// primary screen. No areas: the bounds as they are.
TOuterBounds FitOnScreen(TOuterBounds wanted, const std::vector<TRect>& areas, bool positionKnown);

}  // namespace kapto
