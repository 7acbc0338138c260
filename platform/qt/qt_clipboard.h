// SPDX-License-Identifier: GPL-3.0-or-later
// The clipboard over QClipboard: the bitmap as an image on the CLIPBOARD
// selection, offered by Qt as image/png, image/bmp and its other image
// targets. Qt hands the clipboard to a clipboard manager at exit where one
// runs (SAVE_TARGETS), so a copy outlives the program.
#pragma once

#include "platform/window_system.h"

namespace kapto {

class TQtClipboard final : public TClipboard {
 public:
  // An 8-bit (or smaller) bitmap goes through its palette's colours.
  void AssignBitmap(const TBitmap& bitmap) override;
};

}  // namespace kapto
