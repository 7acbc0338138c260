// SPDX-License-Identifier: GPL-3.0-or-later
// The capture seam on an X11 desktop: the monitors RandR lists, pictures
// read from the root window (frames and title bars included, in the
// screen's own pixel layout), and the foreground window's frame as the
// window system finds it.
#pragma once

#include "platform/screen_grabber.h"

namespace kapto {

class TX11WindowSystem;

class TX11ScreenGrabber final : public TScreenGrabber {
 public:
  // `windows` must outlive the grabber.
  explicit TX11ScreenGrabber(TX11WindowSystem& windows) : windows_(windows) {}

  std::vector<TScreenArea> Screens() override;
  TBitmapImage GrabScreen(const TScreenArea& screen) override;
  // The box around every monitor, read at once.
  TBitmapImage GrabAllScreens() override;
  // Read straight from the root; outside it reads black.
  TBitmapImage GrabArea(const TRect& area) override;
  // The foreground window's frame cut to the screen, as the window capture
  // has it.
  TBitmapImage GrabActiveWindow(const TScreenArea& primary) override;
  TCaptureAbilities Abilities() const override;
  // Drawn from XFixes into 32-bit TrueColor pictures.
  void IncludePointer(bool include) override;

 private:
  TX11WindowSystem& windows_;
};

}  // namespace kapto
