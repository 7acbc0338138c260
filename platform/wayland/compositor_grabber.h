// SPDX-License-Identifier: GPL-3.0-or-later
// One of the services through which a Wayland compositor hands out
// pictures (wlroots screencopy, KWin's screenshot interface, the desktop
// portal). A Wayland program cannot read the screen itself; the session's
// TWaylandScreenGrabber asks one of these for each picture, after the
// capture pause.
#pragma once

#include "platform/screen_grabber.h"

namespace kapto {

class TCompositorGrabber {
 public:
  virtual ~TCompositorGrabber() = default;
  // The whole of `screen`, one picture pixel per device pixel, as a 32-bit
  // TrueColor image (TDeviceFormat::TrueColor32()). Raises EPlatformError
  // with a message for the user when no picture can be had; never returns a
  // black or stale picture in its place.
  virtual TBitmapImage GrabScreen(const TScreenArea& screen) = 0;
  // The window that has the focus, with its frame and title bar, in the same
  // format; an empty image when no window has the focus. Raises
  // EPlatformError as GrabScreen does.
  virtual TBitmapImage GrabActiveWindow(const TScreenArea& primary) = 0;
  // Pictures of every screen at once, when the service takes them so (the
  // portal's picture covers the whole layout); empty when it takes one
  // screen at a time.
  virtual TBitmapImage GrabLayout() { return {}; }
  // Whether the pointer can be drawn into the pictures; empty when it can,
  // else why not.
  virtual std::string NoPointer() const { return "this desktop does not offer it"; }
  virtual void IncludePointer(bool include) { (void)include; }
};

}  // namespace kapto
