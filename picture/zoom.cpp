// SPDX-License-Identifier: GPL-3.0-or-later
// Zoom in, zoom out, reset zoom and the natural-size view.
#include "picture/picture_commands.h"

namespace kapto {

// Each step scales the control's current size, not the picture's, so odd
// sizes are not restored on the way back; level 0 takes the picture's size.
void TPictureCommands::ToolButton6Click() {
  EraseSelection();
  ++ZoomLevel;
  if (ZoomLevel > 2) c_.ToolButton6.SetEnabled(false);
  if (ZoomLevel < -1) c_.ToolButton7.SetEnabled(true);
  if (ZoomLevel != 0) {
    c_.Image1.SetAutoSize(false);
    c_.Image1.SetStretch(true);
    c_.Image1.SetWidth(c_.Image1.Width() * 2);
    c_.Image1.SetHeight(c_.Image1.Height() * 2);
  } else {
    c_.Image1.SetAutoSize(true);
    c_.Image1.SetStretch(false);
  }
}

void TPictureCommands::ToolButton7Click() {
  EraseSelection();
  --ZoomLevel;
  if (ZoomLevel <= 2) c_.ToolButton6.SetEnabled(true);
  if (ZoomLevel < -2) c_.ToolButton7.SetEnabled(false);
  if (ZoomLevel != 0) {
    c_.Image1.SetAutoSize(false);
    c_.Image1.SetStretch(true);
    c_.Image1.SetWidth(c_.Image1.Width() / 2);
    c_.Image1.SetHeight(c_.Image1.Height() / 2);
  } else {
    c_.Image1.SetAutoSize(true);
    c_.Image1.SetStretch(false);
  }
}

void TPictureCommands::ToolButton12Click() {
  EraseSelection();
  ResetView();
}

void TPictureCommands::ResetView() {
  ZoomLevel = 0;
  c_.Image1.SetStretch(false);
  c_.Image1.SetAutoSize(true);
  c_.ToolButton6.SetEnabled(true);
  c_.ToolButton7.SetEnabled(true);
}

}  // namespace kapto
