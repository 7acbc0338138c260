// SPDX-License-Identifier: GPL-3.0-or-later
// The capture seam: how the program takes pictures of the desktop, whatever
// the window system. Each backend implements it (x11/ over the root
// window's pixels, wayland/ over the compositor's services); the program
// chooses one grabber per session and asks it for every capture.
#pragma once

#include <string>
#include <vector>

#include "platform/graphics/bitmap_image.h"
#include "platform/graphics/errors.h"
#include "platform/graphics/types.h"

namespace kapto {

// The user cancelled the capture (the desktop's own dialog, the region
// selection): a choice, not a failure.
class ECaptureCancelled : public EPlatformError {
 public:
  using EPlatformError::EPlatformError;
};

// A screen (monitor, output) of the desktop.
struct TScreenArea {
  std::string name;      // the output's name ("HEADLESS-1", "DP-1"), Qt's QScreen::name()
  TRect layout;          // its rectangle in the desktop's layout, in device pixels
  double scale = 1;      // device pixels per logical pixel
  bool primary = false;  // the screen the desktop capture takes
};

// What a grabber can do beyond whole screens and areas.
struct TCaptureAbilities {
  bool window = false;    // GrabActiveWindow names a window rather than asking the user
  bool pointer = false;   // the pointer can be drawn into the pictures
  std::string noPointer;  // why not, for the user, when it cannot
  // Why no picture can be taken at all (a desktop that offers no way),
  // known before any capture; empty when pictures can be taken.
  std::string unavailable;
};

class TScreenGrabber {
 public:
  virtual ~TScreenGrabber() = default;

  // The desktop's screens in its own order, exactly one of them primary.
  // Raises EPlatformError when the desktop has none.
  virtual std::vector<TScreenArea> Screens() = 0;

  // The whole of `screen`, one picture pixel per device pixel. Raises
  // EPlatformError with a message for the user when no picture can be had;
  // never returns a black or stale picture in its place.
  virtual TBitmapImage GrabScreen(const TScreenArea& screen) = 0;

  // Every screen where the layout puts it (ComposeScreens): one picture of
  // the whole desktop.
  virtual TBitmapImage GrabAllScreens();

  // `area` of GrabAllScreens' picture, in its pixels (the layout's device
  // pixels when every screen has the same scale); what lies outside every
  // screen reads black. Raises EPlatformError for an empty area.
  virtual TBitmapImage GrabArea(const TRect& area);

  // The window that has the focus, with its frame and title bar, cut to the
  // screen; an empty image when no window has the focus (the capture then
  // says that no window is in front). `primary` is the
  // primary screen. Raises EPlatformError as GrabScreen does.
  virtual TBitmapImage GrabActiveWindow(const TScreenArea& primary) = 0;

  virtual TCaptureAbilities Abilities() const = 0;
  // Whether later pictures show the mouse pointer; ignored where
  // Abilities() says it cannot.
  virtual void IncludePointer(bool include) { (void)include; }
};

// The primary screen of `screens` (the first when none says so). Raises
// EPlatformError when there is none.
const TScreenArea& PrimaryOf(const std::vector<TScreenArea>& screens);

// The screen called `name`; none when no screen is.
const TScreenArea* ScreenNamed(const std::vector<TScreenArea>& screens, const std::string& name);

}  // namespace kapto
