// The picture commands of the main window: capture, zoom, selection, crop
// and copy. The main window (app/) owns one and forwards its handlers here;
// the logic reaches the window system only through platform interfaces, so
// unit tests run it against in-memory ones.
#pragma once

#include "platform/control_state.h"
#include "platform/image_control.h"
#include "platform/window_system.h"

namespace kapto {

// The zoom level of the view, -3 to +3, 0 natural size.
extern int ZoomLevel;
// True while a finished selection's outline is inverted into the picture.
extern bool SelectionComplete;

struct TPictureControls {
  TImage& Image1;
  TFormWindow& form;
  TWindowSystem& windows;
  TClipboard& clipboard;
  TControlState& ToolButton6;  // Zoom In
  TControlState& ToolButton7;  // Zoom Out
  TControlState& Crop1;
};

class TPictureCommands {
 public:
  explicit TPictureCommands(TPictureControls controls);

  void DeskTop1Click();
  void Window1Click();
  void ToolButton6Click();   // zoom in
  void ToolButton7Click();   // zoom out
  void ToolButton12Click();  // reset zoom
  void Image1MouseDown(TMouseButton button, int x, int y);
  void Image1MouseMove(int x, int y);
  void Image1MouseUp(TMouseButton button, int x, int y);
  void Edit1Click();
  void Crop1Click();
  void CopyItemClick();

  void DrawSelectionFrame();
  void EraseSelection();
  void ResetView();

  bool PicturePresent = false;
  int StartX = 0;
  int StartY = 0;
  int EndX = 0;
  int EndY = 0;
  bool Dragging = false;

 private:
  // The capture frame shared by both commands: erase, hide, pause, `copy`,
  // show, reset. When `copy` fails the window is shown and the view reset
  // before the error goes on to the error report.
  void RunCapture(void (TPictureCommands::*copy)());
  void CopyDesktop();
  void CopyForegroundWindow();

  TPictureControls c_;
};

// What a press on the picture says while it is zoomed, where it selects
// nothing: selections are made at natural size only.
inline constexpr const char* kSelectAtNaturalSize =
    "Selections are made at natural size: click Reset Zoom, then drag.";

// The pause between hiding the window and reading the screen.
constexpr unsigned CapturePauseMilliseconds = 2500;

}  // namespace kapto
