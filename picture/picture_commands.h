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

  void DeskTop1Click() { DeskTop1Click({}); }
  void Window1Click() { Window1Click({}); }
  // `taken` runs once the picture is taken, after the window is back (not
  // when the capture fails or is refused).
  void DeskTop1Click(std::function<void()> taken);
  void Window1Click(std::function<void()> taken);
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
  // OnCountdown (0 when the wait is over) on the form's timer: the commands
  // return while it runs, and the capture goes on from the timer.
  int CaptureDelaySeconds = 0;
  std::function<void(int secondsLeft)> OnCountdown;
  // Runs a step of a capture that goes on from the timer (the next second
  // of the delay, then the picture) where the commands' errors are
  // reported; unset, the step runs as it is.
  std::function<void(const std::function<void()>& step)> RunStep;

  // Whether a capture is under way, from the window's hiding to its return
  // (the pause, the delay, a desktop's dialog, the region's choice).
  bool Capturing() const { return capturing_; }
  // Refuses what may not run inside a capture (another capture, showing the
  // window) while one is under way, and says so: now, and again once the
  // window is back. False when no capture is under way.
  bool RefuseDuringCapture();

 private:
  // What a capture does once its delay is over.
  struct TCaptureSteps {
    std::function<void()> copy;
    std::function<void()> taken;
    bool delayed = false;
  };

  // The capture frame shared by the commands: erase, hide, pause, the
  // delay, `copy`, show, reset. When `copy` fails the window is shown and
  // the view reset before the error goes on to the error report. A window
  // system that knows it can take no picture says so first, and nothing
  // changes; so does a capture asked for while one is under way.
  void RunCapture(std::function<void()> copy, std::function<void()> taken = {});
  // Says `secondsLeft` and waits a second on the form's timer, down to 0,
  // then takes the picture.
  void CountDown(int secondsLeft, TCaptureSteps steps);
  void TakePicture(const TCaptureSteps& steps);
  // Shows the window again after a capture, taken or not.
  void ShowAfterCapture();
  void Resume(const std::function<void()>& step);
  void CopyDesktop();
  void CopyForegroundWindow();
  // `picture` becomes the current picture, as a desktop capture's pixels.
  void CopyPicture(TBitmapImage picture);
  TScreenGrabber& Grabber();

  TPictureControls c_;
  TScreenGrabber* grabber_ = nullptr;
  TRegionChooser chooseRegion_;
  bool capturing_ = false;
  bool refused_ = false;  // something was refused during this capture
};

// What a press on the picture says while it is zoomed, where it selects
// nothing: selections are made at natural size only.
inline constexpr const char* kSelectAtNaturalSize =
    "Selections are made at natural size: click Reset Zoom, then drag.";

// What a capture, or showing the window, asked for while a capture is under
// way says: it is refused, not run inside the first.
inline constexpr const char* kCaptureUnderWay = "A capture is under way: wait until it has ended.";

// The pause between hiding the window and reading the screen.
constexpr unsigned CapturePauseMilliseconds = 2500;

// What a window capture reports when, after the pause, no window is in front
// (nothing has the focus): the picture stays as it was.
inline constexpr const char* kNoWindowInFront = "Cannot capture the window: no window is in front";

}  // namespace kapto
