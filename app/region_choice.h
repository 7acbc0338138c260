// SPDX-License-Identifier: GPL-3.0-or-later
// The one way in to the interactive region selection, for the window's
// Region command and for `kapto --region`.
#pragma once

#include <optional>
#include <vector>

#include "platform/graphics/bitmap_image.h"
#include "platform/screen_grabber.h"

namespace kapto {

// Lets the user drag a rectangle on `desktop`, a frozen picture of every
// screen (the screens placed in it as `screens` say), and returns it in
// `desktop`'s pixels; nothing when the user cancels. Needs the
// QApplication. Raises EPlatformError when no selection can be shown.
std::optional<TRect> ChooseRegion(const TBitmapImage& desktop,
                                  const std::vector<TScreenArea>& screens);

}  // namespace kapto
