// SPDX-License-Identifier: GPL-3.0-or-later
// The picture commands of the main window: capture, zoom, selection, crop
// and copy. The main window (app/) owns one and forwards its handlers here;
// the logic reaches the window system only through platform interfaces, so
// unit tests run it against in-memory ones.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/control_state.h"
#include "platform/image_control.h"
#include "platform/screen_grabber.h"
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

// Lets the user choose a rectangle of `desktop` (a picture of every screen,
// the screens placed in it as `screens` say); nothing when the user
// cancels.
using TRegionChooser = std::function<std::optional<TRect>(const TBitmapImage& desktop,
                                                          const std::vector<TScreenArea>& screens)>;

class TPictureCommands {
 public:
  explicit TPictureCommands(TPictureControls controls);

  // Where the captures beyond the desktop and the window take their
  // pictures, and how a region is chosen.
  void SetCaptureSource(TScreenGrabber& grabber, TRegionChooser chooseRegion);

  void DeskTop1Click();
  void Window1Click();
  // The capture frame of the desktop capture around other pictures: every
  // screen; the screen called `name`; a region the user chooses on a
  // picture of every screen taken once (a cancel leaves the picture as it
  // was).
  void AllScreens1Click();
  void ScreenClick(const std::string& name);
  void Region1Click();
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

  // Seconds waited after the capture pause, 0 to 60, counted down through
  // OnCountdown (0 when the wait is over).
  int CaptureDelaySeconds = 0;
  std::function<void(int secondsLeft)> OnCountdown;

 private:
  // The capture frame shared by the commands: erase, hide, pause, the
  // delay, `copy`, show, reset. When `copy` fails the window is shown and
  // the view reset before the error goes on to the error report. A window
  // system that knows it can take no picture says so first, and nothing
  // changes.
  void RunCapture(const std::function<void()>& copy);
  void CopyDesktop();
  void CopyForegroundWindow();
  // `picture` becomes the current picture, as a desktop capture's pixels.
  void CopyPicture(TBitmapImage picture);
  TScreenGrabber& Grabber();

  TPictureControls c_;
  TScreenGrabber* grabber_ = nullptr;
  TRegionChooser chooseRegion_;
};

// What a press on the picture says while it is zoomed, where it selects
// nothing: selections are made at natural size only.
inline constexpr const char* kSelectAtNaturalSize =
    "Selections are made at natural size: click Reset Zoom, then drag.";

// The pause between hiding the window and reading the screen.
constexpr unsigned CapturePauseMilliseconds = 2500;

// What a window capture reports when, after the pause, no window is in front
// (nothing has the focus): the picture stays as it was.
inline constexpr const char* kNoWindowInFront = "Cannot capture the window: no window is in front";

}  // namespace kapto
