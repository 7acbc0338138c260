// SPDX-License-Identifier: GPL-3.0-or-later
// The capture seam on a Wayland desktop: the screens as the toolkit lists
// them, and the pictures from the compositor's services.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/wayland/compositor_grabber.h"

namespace kapto {

// The services of a session: one for whole screens, one for the focused
// window (often the same one).
struct TGrabbers {
  std::shared_ptr<TCompositorGrabber> desktop;
  std::shared_ptr<TCompositorGrabber> window;
  // Whether `window` names the focused window itself rather than asking
  // the user to pick one.
  bool windowKnown = false;
  // Why no picture can be taken, on a desktop that offers no way; empty
  // otherwise.
  std::string unavailable;
};

class TWaylandScreenGrabber final : public TScreenGrabber {
 public:
  // `screens` lists the desktop's screens now (the toolkit knows them).
  TWaylandScreenGrabber(TGrabbers grabbers, std::function<std::vector<TScreenArea>()> screens);

  std::vector<TScreenArea> Screens() override { return screens_(); }
  TBitmapImage GrabScreen(const TScreenArea& screen) override;
  // One picture of the layout where the service takes one, else a picture
  // per screen.
  TBitmapImage GrabAllScreens() override;
  TBitmapImage GrabActiveWindow(const TScreenArea& primary) override;
  TCaptureAbilities Abilities() const override;
  void IncludePointer(bool include) override;

 private:
  TGrabbers grabbers_;
  std::function<std::vector<TScreenArea>()> screens_;
};

}  // namespace kapto
