/*
 * Builds the backend for the running session. Qt's platform name and two environment variables are
 * weighed first; one sign of Wayland is enough, and X11 is the fallback. The Wayland backend gets
 * PrimaryScreen as a function, not its result, so the screen isn't read here.
 */
#include "app/window_system_choice.h"

#include <QGuiApplication>
#include <QScreen>
#include <cstdlib>
#include <string>

#include "platform/graphics/errors.h"
#include "platform/wayland/grabber_choice.h"
#include "platform/x11/x11_window_system.h"

namespace kapto {

namespace {

// The primary screen as Qt knows it; the compositor's output of the same name.
TScreenArea PrimaryScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) throw EPlatformError("Cannot capture the screen: there is no screen");
  const double scale = screen->devicePixelRatio();
  const QRect g = screen->geometry();
  // Adding 0.5 before the truncating cast rounds to the nearest pixel: at scale 1.5, 101 becomes
  // 152.
  const auto device = [scale](int v) { return static_cast<int>(v * scale + 0.5); };
  // Left plus width is the exclusive edge; QRect::right() would be one less.
  return {screen->name().toStdString(),
          Rect(device(g.left()), device(g.top()), device(g.left() + g.width()),
               device(g.top() + g.height())),
          scale};
}

}  // namespace

bool IsWaylandSession(std::string_view qtPlatform, const char* waylandDisplay,
                      const char* sessionType) {
  if (qtPlatform.starts_with("wayland")) return true;
  // A variable that is set but empty counts as unset.
  if (waylandDisplay != nullptr && *waylandDisplay != '\0') return true;
  return sessionType != nullptr && std::string_view(sessionType) == "wayland";
}

std::unique_ptr<TDesktopWindowSystem> OpenWindowSystem() {
  if (IsWaylandSession(QGuiApplication::platformName().toStdString(),
                       std::getenv("WAYLAND_DISPLAY"), std::getenv("XDG_SESSION_TYPE")))
    return std::make_unique<TWaylandWindowSystem>(ChooseGrabbers(), PrimaryScreen,
                                                  TSwayIpc::OfSession());
  return std::make_unique<TX11WindowSystem>();
}

}  // namespace kapto
