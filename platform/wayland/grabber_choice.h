// SPDX-License-Identifier: GPL-3.0-or-later
// Which grabber takes the pictures on this Wayland desktop, chosen once at
// start-up: wlroots screencopy where the compositor offers it (the focused
// window through sway's IPC), KWin's screenshot service on KDE Plasma, the
// desktop portal everywhere else (GNOME first of all).
#pragma once

#include <optional>

#include "platform/wayland/wayland_screen_grabber.h"

namespace kapto {

enum class TGrabberKind { Screencopy, KWin, Portal, None };

// What the desktop offers.
struct TCaptureServices {
  bool screencopy = false;  // zwlr_screencopy_manager_v1
  bool sway = false;        // sway's IPC, which names the focused window
  bool kwin = false;        // org.kde.KWin.ScreenShot2
  bool portal = false;      // org.freedesktop.portal.Screenshot
};

struct TGrabberPlan {
  TGrabberKind desktop = TGrabberKind::None;
  TGrabberKind window = TGrabberKind::None;
  bool operator==(const TGrabberPlan&) const = default;
};

// `forced` (for tests and support) takes that service alone, or none when
// the desktop does not offer it.
TGrabberPlan PlanGrabbers(const TCaptureServices& offered,
                          std::optional<TGrabberKind> forced = std::nullopt);

// Looks at the session's desktop and makes the planned grabbers. A desktop
// that offers none gets grabbers that say so at each capture.
TGrabbers ChooseGrabbers(std::optional<TGrabberKind> forced = std::nullopt);

}  // namespace kapto
