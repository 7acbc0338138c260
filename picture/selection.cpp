// SPDX-License-Identifier: GPL-3.0-or-later
// The rubber-band selection, inverted into the picture's own pixels.
#include "picture/picture_commands.h"

namespace kapto {

void TPictureCommands::DrawSelectionFrame() {
  TCanvas& canvas = c_.Image1.Canvas();
  canvas.Pen.Mode = TPenMode::pmNot;
  canvas.Pen.Width = 1;
  canvas.Brush.Style = TBrushStyle::bsClear;
  canvas.Rectangle(StartX, StartY, EndX, EndY);
  c_.Image1.Invalidate();
}

void TPictureCommands::EraseSelection() {
  if (!SelectionComplete) return;
  SelectionComplete = false;
  Dragging = false;
  DrawSelectionFrame();
}

void TPictureCommands::Image1MouseDown(TMouseButton button, int x, int y) {
  if (button != TMouseButton::mbLeft || !PicturePresent) return;
  if (ZoomLevel != 0) {
    // The mouse's control pixels are picture pixels at natural size only,
    // so only there does a drag select. Said, lest the drag seem broken.
    c_.form.ShowStatus(kSelectAtNaturalSize);
    return;
  }
  EraseSelection();
  StartX = EndX = x;
  StartY = EndY = y;
  Dragging = true;
  SelectionComplete = false;
}

void TPictureCommands::Image1MouseMove(int x, int y) {
  if (ZoomLevel != 0 || !Dragging || SelectionComplete) return;
  DrawSelectionFrame();  // removes the previous move's outline
  EndX = x;
  EndY = y;
  DrawSelectionFrame();
}

// The release position is not used: the selection ends where the last move left it.
void TPictureCommands::Image1MouseUp(TMouseButton button, int, int) {
  if (ZoomLevel != 0 || !Dragging || button != TMouseButton::mbLeft) return;
  SelectionComplete = true;
  Dragging = false;
}

void TPictureCommands::Edit1Click() {
  c_.Crop1.SetEnabled(SelectionComplete);
}

}  // namespace kapto
