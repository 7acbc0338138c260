// SPDX-License-Identifier: GPL-3.0-or-later
// Copy: the whole current picture onto the clipboard.
#include "picture/picture_commands.h"

namespace kapto {

// The clipboard gets the picture's own pixels: a shown outline is taken out
// for the copy and put back, so it stays shown and selected (the outline
// lives in the picture's pixels; inverting it twice restores them). Before
// the first capture the picture holds nothing, and the clipboard is left as
// it was.
void TPictureCommands::CopyItemClick() {
  auto* bitmap = dynamic_cast<TBitmap*>(c_.Image1.Picture().Graphic());
  if (bitmap == nullptr) return;
  // A drag in progress shows its outline too, once the mouse has moved.
  const bool outlineShown = SelectionComplete || (Dragging && (EndX != StartX || EndY != StartY));
  if (!outlineShown) {
    c_.clipboard.AssignBitmap(*bitmap);
    return;
  }
  DrawSelectionFrame();
  try {
    c_.clipboard.AssignBitmap(*bitmap);
  } catch (...) {
    DrawSelectionFrame();
    throw;
  }
  DrawSelectionFrame();
}

}  // namespace kapto
