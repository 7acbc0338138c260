// One way of taking pictures of a Wayland desktop. A Wayland program cannot
// read the screen itself: the compositor hands it pictures through one of
// a few services (wlroots screencopy, KWin's screenshot interface, the
// desktop portal). The Wayland window system picks one grabber per session
// and asks it for each capture, after the capture pause.
#pragma once

#include <string>

#include "platform/graphics/bitmap_image.h"
#include "platform/graphics/types.h"

namespace kapto {

// The primary screen as the compositor knows it.
struct TScreenArea {
  std::string name;  // the output's name ("HEADLESS-1", "eDP-1"), Qt's QScreen::name()
  TRect layout;      // its rectangle in the output layout, in device pixels
  double scale = 1;  // device pixels per logical pixel
};

class TScreenGrabber {
 public:
  virtual ~TScreenGrabber() = default;
  // The whole of `primary`, one picture pixel per device pixel, as a
  // 32-bit TrueColor image (TDeviceFormat::TrueColor32()). Raises
  // EPlatformError with a message for the user when no picture can be had;
  // never returns a black or stale picture in its place.
  virtual TBitmapImage GrabScreen(const TScreenArea& primary) = 0;
  // The window that has the focus, with its frame and title bar, in the same
  // format; an empty image when no window has the focus (the capture then
  // says that no window is in front). Raises EPlatformError
  // as GrabScreen does.
  virtual TBitmapImage GrabActiveWindow(const TScreenArea& primary) = 0;
};

}  // namespace kapto
