// SPDX-License-Identifier: GPL-3.0-or-later
// The interactive choice of a region on a frozen picture of the desktop.
#pragma once

#include <optional>
#include <vector>

#include "platform/graphics/bitmap_image.h"
#include "platform/graphics/types.h"
#include "platform/screen_grabber.h"

namespace kapto {

// Shows `desktop`, a picture of the whole screen layout in device pixels
// whose origin is the layout's top-left corner, in one full-screen window per
// screen of `screens`, above every other window, and lets the user drag a
// rectangle on it. Returns the chosen rectangle in `desktop`'s pixels (never
// empty, always inside it), or nothing when the user cancels. The caller cuts
// the result from `desktop`: the overlay never takes a picture of its own.
// Needs the QApplication; returns when the choice is made.
std::optional<TRect> SelectRegion(const TBitmapImage& desktop,
                                  const std::vector<TScreenArea>& screens);

}  // namespace kapto
