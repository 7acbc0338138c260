// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop and window capture into the current picture.
#include "picture/picture_commands.h"

#include <utility>

#include "platform/graphics/errors.h"
#include "platform/graphics/screen.h"
#include "platform/screen_composition.h"

namespace kapto {

void TPictureCommands::SetCaptureSource(TScreenGrabber& grabber, TRegionChooser chooseRegion) {
  grabber_ = &grabber;
  chooseRegion_ = std::move(chooseRegion);
}

TScreenGrabber& TPictureCommands::Grabber() {
  if (grabber_ == nullptr) throw EPlatformError("Cannot capture: no way to capture is set up");
  return *grabber_;
}

void TPictureCommands::DeskTop1Click(std::function<void()> taken) {
  RunCapture([this] { CopyDesktop(); }, std::move(taken));
}

void TPictureCommands::Window1Click(std::function<void()> taken) {
  RunCapture([this] { CopyForegroundWindow(); }, std::move(taken));
}

void TPictureCommands::AllScreens1Click() {
  RunCapture([this] { CopyPicture(Grabber().GrabAllScreens()); });
}

void TPictureCommands::ScreenClick(const std::string& name) {
  RunCapture([this, name] {
    const std::vector<TScreenArea> screens = Grabber().Screens();
    const TScreenArea* screen = ScreenNamed(screens, name);
    if (screen == nullptr) throw EPlatformError("There is no screen called \"" + name + "\" now");
    CopyPicture(Grabber().GrabScreen(*screen));
  });
}

// The screens are handed over where they lie in the picture of them all.
void TPictureCommands::Region1Click() {
  RunCapture([this] {
    const std::vector<TScreenArea> screens = ScreensInPicture(Grabber().Screens());
    TBitmapImage desktop = Grabber().GrabAllScreens();
    if (!chooseRegion_) throw EPlatformError("Interactive region selection is not available.");
    const std::optional<TRect> chosen = chooseRegion_(desktop, screens);
    if (chosen) CopyPicture(CutArea(desktop, *chosen));
  });
}

bool TPictureCommands::RefuseDuringCapture() {
  if (!capturing_) return false;
  refused_ = true;
  c_.form.ShowStatus(kCaptureUnderWay);
  return true;
}

// The window is hidden until the capture ends: a second capture run inside
// this one (from the tray while the delay counts down, or from a desktop's
// dialog) would take the first one's steps from under it.
void TPictureCommands::RunCapture(std::function<void()> copy, std::function<void()> taken) {
  if (RefuseDuringCapture()) return;
  c_.windows.CheckCanCapture();
  EraseSelection();
  // Under way already while the window hides: hiding turns the event loop.
  capturing_ = true;
  try {
    c_.form.Hide();
    c_.form.ProcessMessages();
    c_.windows.Sleep(CapturePauseMilliseconds);
  } catch (...) {
    capturing_ = false;
    throw;
  }
  CountDown(CaptureDelaySeconds,
            TCaptureSteps{std::move(copy), std::move(taken), CaptureDelaySeconds > 0});
}

void TPictureCommands::CountDown(int secondsLeft, TCaptureSteps steps) {
  if (secondsLeft > 0) {
    if (OnCountdown) OnCountdown(secondsLeft);
    c_.form.After(1000, [this, secondsLeft, steps = std::move(steps)] {
      Resume([&] { CountDown(secondsLeft - 1, steps); });
    });
    return;
  }
  if (steps.delayed && OnCountdown) OnCountdown(0);
  TakePicture(steps);
}

void TPictureCommands::TakePicture(const TCaptureSteps& steps) {
  // The capture ends here, whichever way `copy` leaves.
  struct TCaptureEnd {
    bool& capturing;
    ~TCaptureEnd() { capturing = false; }
  } const end{capturing_};
  try {
    steps.copy();
  } catch (...) {
    // The device context is already released (it lives inside `copy`); the
    // user must not be left without a window.
    ShowAfterCapture();
    throw;
  }
  ShowAfterCapture();
  PicturePresent = true;
  if (steps.taken) steps.taken();
}

void TPictureCommands::ShowAfterCapture() {
  c_.form.Show();
  ResetView();
  // Said again where the user can read it: the countdown has had the
  // status bar since.
  if (refused_) c_.form.ShowStatus(kCaptureUnderWay);
  refused_ = false;
}

void TPictureCommands::Resume(const std::function<void()>& step) {
  if (RunStep)
    RunStep(step);
  else
    step();
}

void TPictureCommands::CopyDesktop() {
  std::unique_ptr<TDC> dc = GetDC();
  TCanvas screenCanvas(*dc);
  const int width = Screen().Width();
  const int height = Screen().Height();
  TBitmap& bitmap = c_.Image1.Picture().Bitmap();
  bitmap.SetWidth(width);
  bitmap.SetHeight(height);
  bitmap.Canvas().CopyRect(Rect(0, 0, width, height), screenCanvas, Rect(0, 0, width, height));
  c_.Image1.Invalidate();
}

void TPictureCommands::CopyPicture(TBitmapImage picture) {
  const int width = picture.Width();
  const int height = picture.Height();
  TBitmap grabbed;
  grabbed.SetHandle(std::make_shared<TBitmapImage>(std::move(picture)));
  TBitmap& bitmap = c_.Image1.Picture().Bitmap();
  bitmap.SetWidth(width);
  bitmap.SetHeight(height);
  bitmap.Canvas().CopyRect(Rect(0, 0, width, height), grabbed.Canvas(), Rect(0, 0, width, height));
  c_.Image1.Invalidate();
}

void TPictureCommands::CopyForegroundWindow() {
  const HWND window = c_.windows.GetForegroundWindow();
  // Every desktop answers "none" the same way: the user hears why the
  // picture stayed as it was.
  if (window == 0) throw EPlatformError(kNoWindowInFront);
  std::unique_ptr<TDC> dc = c_.windows.GetWindowDC(window);
  TCanvas windowCanvas(*dc);
  TRect clip = windowCanvas.ClipRect();
  TBitmap& bitmap = c_.Image1.Picture().Bitmap();
  bitmap.SetWidth(clip.Width());
  bitmap.SetHeight(clip.Height());
  clip = windowCanvas.ClipRect();
  bitmap.Canvas().CopyRect(Rect(0, 0, clip.Width(), clip.Height()), windowCanvas, clip);
  c_.Image1.Invalidate();
}

}  // namespace kapto
