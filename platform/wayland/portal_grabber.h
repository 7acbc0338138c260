// SPDX-License-Identifier: GPL-3.0-or-later
// Screen capture through the desktop portal's Screenshot call: the way in
// on GNOME and on any desktop that offers neither wlroots screencopy nor
// KWin's screenshot interface. The desktop is taken without asking
// (interactive=false); for a window the desktop's own picker lets the user
// choose (interactive=true), since a portal names no foreground window.
#pragma once

#include <chrono>

#include "platform/wayland/compositor_grabber.h"

namespace kapto {

// True when the session bus has the desktop portal, running or ready to be
// started on the first call (it usually is started so).
bool PortalAvailable();

class TPortalGrabber final : public TCompositorGrabber {
 public:
  // How long a capture waits for the portal's answer. GNOME never answers
  // a permission dialog left open (its portal gives up after 25 s), so the
  // wait must end by itself. KAPTO_PORTAL_TIMEOUT_MS replaces both times
  // (for tests).
  static constexpr std::chrono::milliseconds DesktopTimeout{30'000};
  static constexpr std::chrono::milliseconds PickerTimeout{300'000};

  TPortalGrabber();
  TPortalGrabber(std::chrono::milliseconds desktopTimeout, std::chrono::milliseconds pickerTimeout);

  TBitmapImage GrabScreen(const TScreenArea& primary) override;
  TBitmapImage GrabActiveWindow(const TScreenArea& primary) override;
  // The portal's picture covers every screen: one call takes them all.
  TBitmapImage GrabLayout() override;
  std::string NoPointer() const override { return "the desktop portal does not offer it"; }

 private:
  std::chrono::milliseconds desktopTimeout_;
  std::chrono::milliseconds pickerTimeout_;
};

}  // namespace kapto
