// SPDX-License-Identifier: GPL-3.0-or-later
// Screen capture through KWin's screenshot interface (KDE Plasma). KWin
// answers only programs whose installed desktop file carries
// X-KDE-DBUS-Restricted-Interfaces=org.kde.KWin.ScreenShot2 and names the
// program's path in Exec=.
#pragma once

#include "platform/wayland/compositor_grabber.h"

namespace kapto {

// True when KWin offers org.kde.KWin.ScreenShot2 on the session bus.
bool KWinScreenShotAvailable();

class TKWinGrabber final : public TCompositorGrabber {
 public:
  // The primary screen, by its output name, at its native pixels.
  TBitmapImage GrabScreen(const TScreenArea& primary) override;
  // The active window with its decoration, cut to its frame: KWin adds the
  // decoration's translucent shadow around it. Empty when no window is
  // active.
  TBitmapImage GrabActiveWindow(const TScreenArea& primary) override;
  // KWin draws the pointer when asked (include-cursor).
  std::string NoPointer() const override { return {}; }
  void IncludePointer(bool include) override { pointer_ = include; }

 private:
  bool pointer_ = false;
};

}  // namespace kapto
