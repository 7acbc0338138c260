// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wayland/kwin_grabber.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

#include "platform/wayland/kwin_screenshot.h"

namespace kapto {

namespace {

// Takes pictures through KWin's ScreenShot2 service and turns its raw rows into bitmaps. The
// availability check asks the bus first and KWin second; each capture then makes one blocking call
// of CallKWinScreenShot and cuts the result, a screen in full and a window to its opaque box. The
// pointer flag set on the grabber goes into the options of both kinds of capture.
const QString KWinService = QStringLiteral("org.kde.KWin");
constexpr std::chrono::milliseconds Timeout{10'000};

QVariantMap Options(bool decoration, bool pointer) {
  return {{QStringLiteral("include-cursor"), pointer},
          {QStringLiteral("include-decoration"), decoration},
          {QStringLiteral("native-resolution"), true}};
}

}  // namespace

bool KWinScreenShotAvailable() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  // A registered KWin is not enough, as it may lack this interface; hence the introspection that
  // follows. An error or no answer within 5 s counts as not available.
  if (!bus.isConnected() || !bus.interface()->isServiceRegistered(KWinService)) return false;
  const QDBusMessage reply = bus.call(
      QDBusMessage::createMethodCall(KWinService, QStringLiteral("/org/kde/KWin/ScreenShot2"),
                                     QStringLiteral("org.freedesktop.DBus.Introspectable"),
                                     QStringLiteral("Introspect")),
      QDBus::Block, 5000);
  return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
         reply.arguments().constFirst().toString().contains(
             QStringLiteral("interface name=\"org.kde.KWin.ScreenShot2\""));
}

TBitmapImage TKWinGrabber::GrabScreen(const TScreenArea& primary) {
  // Widened before multiplying, so that the product is not computed in int: 1920 x 1080 x 4 =
  // 8294400 bytes. It only sizes the buffer, and the picture may turn out larger or smaller.
  const std::size_t expected = static_cast<std::size_t>(primary.layout.Width()) *
                               static_cast<std::size_t>(primary.layout.Height()) * 4;
  const TKWinPicture picture = CallKWinScreenShot(
      QDBusConnection::sessionBus(), QStringLiteral("CaptureScreen"),
      {QString::fromStdString(primary.name)}, Options(false, pointer_), Timeout, expected);
  return CopyArgb(picture.rows, Rect(0, 0, picture.rows.width, picture.rows.height));
}

// The frame is the box of the opaque pixels: the shadow is translucent
// throughout, the title bar and the window's edges are not.
TBitmapImage TKWinGrabber::GrabActiveWindow(const TScreenArea&) {
  try {
    // The window's size is unknown until KWin replies, hence the 0. `rows` points into the
    // picture's own bytes, so `picture` has to live until the copy is made.
    const TKWinPicture picture =
        CallKWinScreenShot(QDBusConnection::sessionBus(), QStringLiteral("CaptureActiveWindow"), {},
                           Options(true, pointer_), Timeout, 0);
    return CopyArgb(picture.rows, OpaqueBounds(picture.rows));
  } catch (const EKWinNoWindow&) {
    return {};  // no window has the focus
  }
}

}  // namespace kapto
