// SPDX-License-Identifier: GPL-3.0-or-later
// The window-system backend the program runs on, picked once at start-up:
// Wayland in a Wayland session (also when Qt was forced onto X11 through
// Xwayland, whose root window holds none of the Wayland windows), X11
// otherwise. The backend brings the session's screen grabber; the
// environment variable KAPTO_CAPTURE (x11, screencopy, kwin or portal)
// forces one, for tests and support.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/window_system.h"

namespace kapto {

// Whether the session is a Wayland one: Qt runs on `wayland`, or the
// session names a Wayland display or says it is a Wayland session
// (`waylandDisplay` and `sessionType` may be null).
bool IsWaylandSession(std::string_view qtPlatform, const char* waylandDisplay,
                      const char* sessionType);
// The program's one answer to that, for this process: Qt's platform once
// the application object has chosen it, QT_QPA_PLATFORM before.
bool IsWaylandSession();

enum class TCaptureChoice { X11, Screencopy, KWin, Portal };
// KAPTO_CAPTURE's value; nothing when unset or empty. Raises
// EPlatformError naming the variable when it holds anything else.
std::optional<TCaptureChoice> ForcedCapture(const char* value);

// What the loader reads of the session: Qt's platform, WAYLAND_DISPLAY,
// XDG_SESSION_TYPE and KAPTO_CAPTURE (each may be null).
struct TSessionFacts {
  std::string_view qtPlatform;
  const char* waylandDisplay = nullptr;
  const char* sessionType = nullptr;
  const char* forcedCapture = nullptr;
};

enum class TBackend { X11, Wayland };

// The loader's one decision: the backend whose pictures the program takes,
// and the way of capturing KAPTO_CAPTURE forces, if any.
struct TBackendPlan {
  TBackend backend = TBackend::X11;
  std::optional<TCaptureChoice> forced;
  bool operator==(const TBackendPlan&) const = default;
};

// KAPTO_CAPTURE picks the backend when set; otherwise a Wayland session
// gets the Wayland backend. Raises as ForcedCapture does.
TBackendPlan PlanBackend(const TSessionFacts& facts);

// Whether the pictures come from a Wayland compositor, for this process.
// Raises as ForcedCapture does.
bool CapturesThroughWayland();

// Opens the backend of this session; raises EPlatformError when it cannot
// (no display at all). Needs the QGuiApplication.
std::unique_ptr<TDesktopWindowSystem> OpenWindowSystem();

}  // namespace kapto
