// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/session/window_system_choice.h"

#include <QGuiApplication>
#include <QScreen>
#include <cstdlib>
#include <string>

#include "platform/graphics/errors.h"
#include "platform/wayland/grabber_choice.h"
#include "platform/wayland/wayland_window_system.h"
#include "platform/x11/x11_window_system.h"

namespace kapto {

namespace {

// The screens as Qt knows them, in device pixels; the compositor's outputs
// of the same names.
std::vector<TScreenArea> QtScreens() {
  const QScreen* primary = QGuiApplication::primaryScreen();
  std::vector<TScreenArea> screens;
  for (const QScreen* screen : QGuiApplication::screens()) {
    const double scale = screen->devicePixelRatio();
    const QRect g = screen->geometry();
    const auto device = [scale](int v) { return static_cast<int>(v * scale + 0.5); };
    // The right and bottom edges come from left plus width and top plus height, since
    // QRect::right() and bottom() are one less than that. A screen 1280 wide at 0 with scale 1.5
    // ends at 1920.
    screens.push_back({screen->name().toStdString(),
                       Rect(device(g.left()), device(g.top()), device(g.left() + g.width()),
                            device(g.top() + g.height())),
                       scale, screen == primary});
  }
  if (screens.empty()) throw EPlatformError("Cannot capture the screen: there is no screen");
  return screens;
}

// Qt's platform once the application object has chosen it, QT_QPA_PLATFORM
// before.
std::string QtPlatform() {
  std::string platform = QGuiApplication::platformName().toStdString();
  if (platform.empty() && std::getenv("QT_QPA_PLATFORM") != nullptr)
    platform = std::getenv("QT_QPA_PLATFORM");
  return platform;
}

// No value comes back both when nothing is forced and for X11, which has no compositor grabber.
// OpenWindowSystem has already returned the X11 backend in that second case, so there an empty
// result means that ChooseGrabbers is left to choose.
std::optional<TGrabberKind> ForcedGrabber(std::optional<TCaptureChoice> choice) {
  if (!choice) return std::nullopt;
  switch (*choice) {
    case TCaptureChoice::Screencopy:
      return TGrabberKind::Screencopy;
    case TCaptureChoice::KWin:
      return TGrabberKind::KWin;
    case TCaptureChoice::Portal:
      return TGrabberKind::Portal;
    case TCaptureChoice::X11:
      break;
  }
  return std::nullopt;
}

}  // namespace

bool IsWaylandSession(std::string_view qtPlatform, const char* waylandDisplay,
                      const char* sessionType) {
  // A prefix test, so that "wayland-egl" and a fallback list such as "wayland;xcb" count as well.
  if (qtPlatform.starts_with("wayland")) return true;
  if (waylandDisplay != nullptr && *waylandDisplay != '\0') return true;
  // The null test must come first, as a string_view cannot be built from a null pointer.
  return sessionType != nullptr && std::string_view(sessionType) == "wayland";
}

bool IsWaylandSession() {
  return IsWaylandSession(QtPlatform(), std::getenv("WAYLAND_DISPLAY"),
                          std::getenv("XDG_SESSION_TYPE"));
}

// The match is exact and case-sensitive: "X11" raises, while an empty value counts as unset.
std::optional<TCaptureChoice> ForcedCapture(const char* value) {
  if (value == nullptr || *value == '\0') return std::nullopt;
  const std::string_view v(value);
  if (v == "x11") return TCaptureChoice::X11;
  if (v == "screencopy") return TCaptureChoice::Screencopy;
  if (v == "kwin") return TCaptureChoice::KWin;
  if (v == "portal") return TCaptureChoice::Portal;
  throw EPlatformError("KAPTO_CAPTURE must be x11, screencopy, kwin or portal, not \"" +
                       std::string(v) + "\"");
}

// The forced value is read first, so a misspelt one raises whatever the session is. It then
// outranks the session: "x11" gives the X11 backend even with WAYLAND_DISPLAY set, and "portal"
// gives Wayland even when Qt runs on xcb.
TBackendPlan PlanBackend(const TSessionFacts& facts) {
  const std::optional<TCaptureChoice> forced = ForcedCapture(facts.forcedCapture);
  const bool wayland =
      forced ? *forced != TCaptureChoice::X11
             : IsWaylandSession(facts.qtPlatform, facts.waylandDisplay, facts.sessionType);
  return {wayland ? TBackend::Wayland : TBackend::X11, forced};
}

namespace {

TBackendPlan PlanOfThisProcess() {
  // Kept in a local because TSessionFacts only views the string; the plan returned holds no view
  // of it.
  const std::string platform = QtPlatform();
  return PlanBackend({platform, std::getenv("WAYLAND_DISPLAY"), std::getenv("XDG_SESSION_TYPE"),
                      std::getenv("KAPTO_CAPTURE")});
}

}  // namespace

// Works from the same plan as OpenWindowSystem, so the two agree as long as the environment and
// Qt's platform stay the same between the calls.
bool CapturesThroughWayland() {
  return PlanOfThisProcess().backend == TBackend::Wayland;
}

std::unique_ptr<TDesktopWindowSystem> OpenWindowSystem() {
  const TBackendPlan plan = PlanOfThisProcess();
  if (plan.backend == TBackend::X11) return std::make_unique<TX11WindowSystem>();
  // QtScreens is passed as a function, not as a list of screens already read.
  return std::make_unique<TWaylandWindowSystem>(
      std::make_unique<TWaylandScreenGrabber>(ChooseGrabbers(ForcedGrabber(plan.forced)),
                                              QtScreens),
      TSwayIpc::OfSession());
}

}  // namespace kapto
