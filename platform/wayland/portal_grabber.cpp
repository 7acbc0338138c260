// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wayland/portal_grabber.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <cstdlib>
#include <string>

#include "platform/graphics/errors.h"
#include "platform/screen_grabber.h"
#include "platform/wayland/argb_picture.h"
#include "platform/wayland/portal_picture.h"
#include "platform/wayland/portal_screenshot.h"

namespace kapto {

namespace {

// GNOME keeps the answer to "Allow Applications to Take Screenshots?" in
// the permission store, under the empty application id for programs that
// are not sandboxed.
const std::string AllowCommand =
    "gdbus call --session --dest org.freedesktop.impl.portal.PermissionStore"
    " --object-path /org/freedesktop/impl/portal/PermissionStore"
    " --method org.freedesktop.impl.portal.PermissionStore.SetPermission"
    " screenshot true screenshot \"\" \"['yes']\"";

std::chrono::milliseconds TimeoutFromEnvironment(std::chrono::milliseconds otherwise) {
  const char* value = std::getenv("KAPTO_PORTAL_TIMEOUT_MS");
  if (value == nullptr || *value == '\0') return otherwise;
  char* end = nullptr;
  const long ms = std::strtol(value, &end, 10);
  return *end == '\0' && ms > 0 ? std::chrono::milliseconds(ms) : otherwise;
}

std::string Duration(std::chrono::milliseconds timeout) {
  const auto ms = timeout.count();
  return ms % 1000 == 0 ? std::to_string(ms / 1000) + " seconds" : std::to_string(ms) + " ms";
}

TBitmapImage Grab(bool interactive, std::chrono::milliseconds timeout,
                  const std::optional<TRect>& area) {
  const TPortalAnswer answer =
      AskPortalForScreenshot(QDBusConnection::sessionBus(), interactive, timeout);
  switch (answer.outcome) {
    case TPortalOutcome::Taken:
      return TakePortalPicture(answer.uri, area);
    case TPortalOutcome::Cancelled:
      throw ECaptureCancelled("The screenshot was cancelled.");
    case TPortalOutcome::Ended:
      if (interactive) throw EPlatformError("The desktop could not take the screenshot.");
      throw EPlatformError(
          "The desktop refused the screenshot. To allow Kapto to take screenshots on a desktop "
          "that keeps this permission (GNOME does), run once:\n" +
          AllowCommand);
    case TPortalOutcome::Gone:
      throw EPlatformError(
          "The desktop portal left the session before it answered the screenshot request "
          "(it may have stopped or crashed).");
    case TPortalOutcome::NoAnswer:
      break;
  }
  std::string message =
      "The desktop did not answer the screenshot request within " + Duration(timeout) + ".";
  if (!interactive)
    message +=
        " If it asks whether applications may take screenshots, allow it; to allow Kapto "
        "beforehand, run once:\n" +
        AllowCommand;
  throw EPlatformError(message);
}

}  // namespace

bool PortalAvailable() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return false;
  const QString portal = QStringLiteral("org.freedesktop.portal.Desktop");
  if (bus.interface()->isServiceRegistered(portal)) return true;
  const QDBusReply<QStringList> activatable = bus.interface()->activatableServiceNames();
  return activatable.isValid() && activatable.value().contains(portal);
}

TPortalGrabber::TPortalGrabber()
    : TPortalGrabber(TimeoutFromEnvironment(DesktopTimeout),
                     TimeoutFromEnvironment(PickerTimeout)) {}

TPortalGrabber::TPortalGrabber(std::chrono::milliseconds desktopTimeout,
                               std::chrono::milliseconds pickerTimeout)
    : desktopTimeout_(desktopTimeout), pickerTimeout_(pickerTimeout) {}

// The portal's picture covers the whole output layout from its top-left
// corner; the primary screen's part of it is the desktop.
TBitmapImage TPortalGrabber::GrabScreen(const TScreenArea& primary) {
  return Grab(false, desktopTimeout_, primary.layout);
}

// The user picks a window (or a screen, or an area) in the desktop's own
// dialog. A window taken with its border comes with the shadow around it,
// translucent pixels that would show as black margins: the picture is the
// box of the opaque ones, the window itself.
TBitmapImage TPortalGrabber::GrabActiveWindow(const TScreenArea&) {
  TBitmapImage picture = Grab(true, pickerTimeout_, std::nullopt);
  const TArgbRows rows{picture.Bits().data(), picture.Width(), picture.Height(), picture.Stride(),
                       TAlphaKind::Straight};
  const TRect window = OpaqueBounds(rows);
  if (window == Rect(0, 0, picture.Width(), picture.Height())) return picture;
  return CopyArgb(rows, window);
}

}  // namespace kapto

namespace kapto {

TBitmapImage TPortalGrabber::GrabLayout() {
  return Grab(false, desktopTimeout_, std::nullopt);
}

}  // namespace kapto
