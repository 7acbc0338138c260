// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/screen_grabber.h"

#include <algorithm>

#include "platform/graphics/errors.h"
#include "platform/screen_composition.h"

namespace kapto {

// Builds the desktop-wide captures out of a backend's Screens and GrabScreen. GrabAllScreens grabs
// the screens one by one and composes them; GrabArea cuts its result out of that full picture, so
// even a small area costs a grab of every screen.
TBitmapImage TScreenGrabber::GrabAllScreens() {
  std::vector<TScreenPicture> pictures;
  for (const TScreenArea& screen : Screens()) pictures.push_back({screen, GrabScreen(screen)});
  return ComposeScreens(pictures);
}

TBitmapImage TScreenGrabber::GrabArea(const TRect& area) {
  if (area.Width() <= 0 || area.Height() <= 0) throw EPlatformError("Cannot capture an empty area");
  // The composed picture starts at 0, 0, so the area moves by the box's corner: with whole.left =
  // -1920, a left edge of -1900 becomes column 20.
  const TRect whole = PlaceScreens(Screens()).whole;
  return CutArea(GrabAllScreens(), Rect(area.left - whole.left, area.top - whole.top,
                                        area.right - whole.left, area.bottom - whole.top));
}

// The result refers into `screens`, which must outlive it.
const TScreenArea& PrimaryOf(const std::vector<TScreenArea>& screens) {
  if (screens.empty()) throw EPlatformError("Cannot capture the screen: there is no screen");
  const auto primary =
      std::find_if(screens.begin(), screens.end(), [](const auto& s) { return s.primary; });
  return primary != screens.end() ? *primary : screens.front();
}

const TScreenArea* ScreenNamed(const std::vector<TScreenArea>& screens, const std::string& name) {
  const auto found =
      std::find_if(screens.begin(), screens.end(), [&](const auto& s) { return s.name == name; });
  // Points into the caller's vector, so it is valid only as long as that is.
  return found != screens.end() ? &*found : nullptr;
}

}  // namespace kapto
