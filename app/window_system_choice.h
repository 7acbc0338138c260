// The window-system backend the program runs on, picked once at start-up:
// Wayland in a Wayland session (also when Qt was forced onto X11 through
// Xwayland, whose root window holds none of the Wayland windows), X11
// otherwise.
#pragma once

#include <memory>
#include <string_view>

#include "platform/window_system.h"

namespace kapto {

// Whether the session is a Wayland one: Qt runs on `wayland`, or the
// session names a Wayland display or says it is a Wayland session
// (`waylandDisplay` and `sessionType` may be null).
bool IsWaylandSession(std::string_view qtPlatform, const char* waylandDisplay,
                      const char* sessionType);

// Opens the backend of this session; raises EPlatformError when it cannot
// (no display at all). Needs the QApplication.
std::unique_ptr<TDesktopWindowSystem> OpenWindowSystem();

}  // namespace kapto
