// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/session/notification_area.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QGuiApplication>
#include <QSystemTrayIcon>
#include <exception>

#include "platform/x11/system_tray_selection.h"

namespace kapto {
namespace {

// Finds out which kind of tray the session has by combining Qt's own answer with direct questions
// to the session bus and the X server. FindNotificationArea classifies once;
// NotificationAreaPresent later repeats only the direct checks that belong to the kind found.
constexpr const char* kWatcher = "org.kde.StatusNotifierWatcher";

bool WatcherOnBus() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  // The connection is tested first because the bus interface can be asked only over a live one.
  return bus.isConnected() && bus.interface()->isServiceRegistered(kWatcher).value();
}

bool HostRegistered() {
  QDBusInterface watcher(kWatcher, "/StatusNotifierWatcher", kWatcher,
                         QDBusConnection::sessionBus());
  return watcher.isValid() && watcher.property("IsStatusNotifierHostRegistered").toBool();
}

bool XEmbedTrayOnScreen() {
  // Null when Qt does not run on X11, where there is no XEmbed tray to look for.
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr) return false;
  try {
    return XEmbedTrayPresent(x11->connection());
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

TNotificationArea FindNotificationArea() {
  const bool watcher = WatcherOnBus();
  // When Qt reports a tray, a watcher without a host still means XEmbed; when it reports none, the
  // same watcher means Unusable.
  if (QSystemTrayIcon::isSystemTrayAvailable())
    return watcher && HostRegistered() ? TNotificationArea::StatusNotifier
                                       : TNotificationArea::XEmbed;
  return watcher ? TNotificationArea::Unusable : TNotificationArea::None;
}

bool NotificationAreaPresent(TNotificationArea area) {
  switch (area) {
    case TNotificationArea::StatusNotifier:
      return WatcherOnBus() && HostRegistered();
    case TNotificationArea::XEmbed:
      return XEmbedTrayOnScreen();
    default:
      return false;
  }
}

}  // namespace kapto
