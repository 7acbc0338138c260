#include "platform/wayland/wayland_screen_grabber.h"

#include <string_view>
#include <utility>

#include "platform/screen_composition.h"

namespace kapto {

TWaylandScreenGrabber::TWaylandScreenGrabber(TGrabbers grabbers,
                                             std::function<std::vector<TScreenArea>()> screens)
    : grabbers_(std::move(grabbers)), screens_(std::move(screens)) {}

TBitmapImage TWaylandScreenGrabber::GrabScreen(const TScreenArea& screen) {
  return grabbers_.desktop->GrabScreen(screen);
}

TBitmapImage TWaylandScreenGrabber::GrabAllScreens() {
  TBitmapImage layout = grabbers_.desktop->GrabLayout();
  if (!layout.Empty()) return layout;
  return TScreenGrabber::GrabAllScreens();
}

// The portal says a cancel in words only; it is the user's choice, told
// apart from failures here.
TBitmapImage TWaylandScreenGrabber::GrabActiveWindow(const TScreenArea& primary) {
  try {
    return grabbers_.window->GrabActiveWindow(primary);
  } catch (const ECaptureCancelled&) {
    throw;
  } catch (const EPlatformError& e) {
    if (std::string_view(e.what()) == "The screenshot was cancelled.")
      throw ECaptureCancelled(e.what());
    throw;
  }
}

TCaptureAbilities TWaylandScreenGrabber::Abilities() const {
  const std::string noPointer = grabbers_.desktop->NoPointer();
  return {grabbers_.windowKnown, noPointer.empty(), noPointer};
}

void TWaylandScreenGrabber::IncludePointer(bool include) {
  grabbers_.desktop->IncludePointer(include);
  if (grabbers_.window != grabbers_.desktop) grabbers_.window->IncludePointer(include);
}

}  // namespace kapto
