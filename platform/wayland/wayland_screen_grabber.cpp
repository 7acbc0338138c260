// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wayland/wayland_screen_grabber.h"

#include <utility>

#include "platform/screen_composition.h"

namespace kapto {

// Answers capture requests by passing them to one of two services: `desktop` for screens and
// pointer support, `window` for the focused window. Both are used without a null check.
TWaylandScreenGrabber::TWaylandScreenGrabber(TGrabbers grabbers,
                                             std::function<std::vector<TScreenArea>()> screens)
    : grabbers_(std::move(grabbers)), screens_(std::move(screens)) {}

TBitmapImage TWaylandScreenGrabber::GrabScreen(const TScreenArea& screen) {
  return grabbers_.desktop->GrabScreen(screen);
}

TBitmapImage TWaylandScreenGrabber::GrabAllScreens() {
  TBitmapImage layout = grabbers_.desktop->GrabLayout();
  // An empty layout means the service takes no single picture, so the base class builds one.
  if (!layout.Empty()) return layout;
  return TScreenGrabber::GrabAllScreens();
}

TBitmapImage TWaylandScreenGrabber::GrabActiveWindow(const TScreenArea& primary) {
  return grabbers_.window->GrabActiveWindow(primary);
}

TCaptureAbilities TWaylandScreenGrabber::Abilities() const {
  const std::string noPointer = grabbers_.desktop->NoPointer();
  return {grabbers_.windowKnown, noPointer.empty(), noPointer, grabbers_.unavailable};
}

void TWaylandScreenGrabber::IncludePointer(bool include) {
  grabbers_.desktop->IncludePointer(include);
  // Both pointers may share one service, which is then told only once.
  if (grabbers_.window != grabbers_.desktop) grabbers_.window->IncludePointer(include);
}

}  // namespace kapto
