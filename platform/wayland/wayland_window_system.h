// SPDX-License-Identifier: GPL-3.0-or-later
// The Wayland window system. A Wayland program cannot read the screen or
// learn where other windows are: the compositor hands over pictures through
// a grabber (wayland_screen_grabber.h), and the window system serves the
// capture commands' device contexts from those pictures, taken when asked.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/wayland/kwin_window_script.h"
#include "platform/wayland/sway_ipc.h"
#include "platform/wayland/wayland_screen_grabber.h"
#include "platform/window_system.h"

namespace kapto {

class TWaylandWindowSystem final : public TDesktopWindowSystem {
 public:
  // `sway` (may be null) shows whether the program's window has left.
  TWaylandWindowSystem(std::unique_ptr<TScreenGrabber> grabber, std::unique_ptr<TSwayIpc> sway);

  // 32-bit TrueColor, the layout every grabber delivers.
  const TDeviceFormat& Format() const override { return format_; }
  // The primary screen in device pixels: the size of the last picture of
  // it, or its size in the layout before the first.
  int Width() const override;
  int Height() const override;
  // Takes the picture of the primary screen now.
  std::unique_ptr<TDC> GetDC() override;

  // Takes the picture of the focused window now; 0 when no window has the
  // focus, else a handle that GetWindowDC turns into that picture.
  HWND GetForegroundWindow() override;
  std::unique_ptr<TDC> GetWindowDC(HWND window) override;
  void Sleep(unsigned milliseconds) override;
  void CheckCanCapture() override;
  // On sway, waits until its tree no longer shows a window of this
  // program's (at most one second). sway and KWin centre a window mapped
  // anew: there a floating window goes to sway's scratchpad instead, and on
  // KWin the window is minimised, both of which keep its place, and
  // ShowWindow brings it back from there.
  void HideWindow(HWND window, const std::function<void()>& hide) override;
  void ShowWindow(HWND window, const std::function<void()>& show) override;

  TScreenGrabber& Grabber() override { return *grabber_; }

 private:
  TScreenArea Primary() const { return PrimaryOf(grabber_->Screens()); }

  std::unique_ptr<TScreenGrabber> grabber_;
  std::unique_ptr<TSwayIpc> sway_;
  std::unique_ptr<TKWinWindowScript> kwin_;  // outside KWin, none
  TDeviceFormat format_ = TDeviceFormat::TrueColor32();
  int lastWidth_ = -1;
  int lastHeight_ = -1;
  TBitmapImage windowPicture_;
  std::optional<long long> setAside_;  // the sway window HideWindow set aside
  bool minimisedOnKWin_ = false;
};

}  // namespace kapto
