// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11/x11_screen_grabber.h"

#include "platform/graphics/errors.h"
#include "platform/screen_composition.h"
#include "platform/x11/monitor_list.h"
#include "platform/x11/x11_window_system.h"

namespace kapto {

std::vector<TScreenArea> TX11ScreenGrabber::Screens() {
  return ListMonitors(windows_.Connection(), windows_.XScreen());
}

TBitmapImage TX11ScreenGrabber::GrabScreen(const TScreenArea& screen) {
  return GrabArea(screen.layout);
}

TBitmapImage TX11ScreenGrabber::GrabAllScreens() {
  // `whole` is the box around all monitors, so parts of it may belong to none.
  return GrabArea(PlaceScreens(Screens()).whole);
}

TBitmapImage TX11ScreenGrabber::GrabArea(const TRect& area) {
  if (area.Width() <= 0 || area.Height() <= 0) throw EPlatformError("Cannot capture an empty area");
  // The context's origin is the area's corner, so reading starts at 0,0: an area of 100,50 to
  // 300,150 is read as 0,0 to 200,100.
  std::unique_ptr<TDC> dc = windows_.GetAreaDC(area);
  return dc->ReadArea(Rect(0, 0, area.Width(), area.Height()));
}

TBitmapImage TX11ScreenGrabber::GrabActiveWindow(const TScreenArea&) {
  const HWND window = windows_.GetForegroundWindow();
  // No active window gives an empty image, not an error, so callers must check for it.
  if (window == 0) return {};
  std::unique_ptr<TDC> dc = windows_.GetWindowDC(window);
  // Reading only the clip rectangle leaves out the parts off the screen, which would otherwise
  // come out black.
  return dc->ReadArea(dc->ClipRect());
}

TCaptureAbilities TX11ScreenGrabber::Abilities() const {
  if (windows_.PointerShown()) return {true, true, "", ""};
  return {true, false, "the X server offers no pointer picture (XFixes) for this screen's depth",
          ""};
}

void TX11ScreenGrabber::IncludePointer(bool include) {
  windows_.IncludePointer(include);
}

}  // namespace kapto
