// SPDX-License-Identifier: GPL-3.0-or-later
// Crop: the current picture cut down to the selection.
#include <algorithm>

#include "picture/picture_commands.h"

namespace kapto {

// The corners are ordered first, so a selection dragged leftwards or upwards
// crops exactly the pixels inside its outline. What lies outside the
// picture comes out black (the canvas copy reads black there).
void TPictureCommands::Crop1Click() {
  EraseSelection();
  auto cropped = std::make_unique<TBitmap>();
  const TRect source = Rect(std::min(StartX, EndX), std::min(StartY, EndY), std::max(StartX, EndX),
                            std::max(StartY, EndY));
  cropped->SetWidth(source.Width());
  cropped->SetHeight(source.Height());
  cropped->Canvas().CopyRect(Rect(0, 0, source.Width(), source.Height()), c_.Image1.Canvas(),
                             source);
  ResetView();
  c_.Image1.Picture().Assign(cropped.get());
}

}  // namespace kapto
