// Desktop and window capture into the current picture.
#include "picture/picture_commands.h"
#include "platform/graphics/screen.h"

namespace kapto {

void TPictureCommands::DeskTop1Click() {
  RunCapture(&TPictureCommands::CopyDesktop);
}

void TPictureCommands::Window1Click() {
  RunCapture(&TPictureCommands::CopyForegroundWindow);
}

void TPictureCommands::RunCapture(void (TPictureCommands::*copy)()) {
  c_.windows.CheckCanCapture();
  EraseSelection();
  c_.form.Hide();
  c_.form.ProcessMessages();
  c_.windows.Sleep(CapturePauseMilliseconds);
  try {
    (this->*copy)();
  } catch (...) {
    // The device context is already released (it lives inside `copy`); the
    // user must not be left without a window.
    c_.form.Show();
    ResetView();
    throw;
  }
  c_.form.Show();
  ResetView();
  PicturePresent = true;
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

void TPictureCommands::CopyForegroundWindow() {
  const HWND window = c_.windows.GetForegroundWindow();
  if (window == 0) return;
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
