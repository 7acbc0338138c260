/*
 * Combines Qt's tray check with the watcher's state on the session bus; whether a host is
 * registered is asked only when tray and watcher are both there.
 */
#include "app/notification_area.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QSystemTrayIcon>

namespace kapto {
namespace {

constexpr const char* kWatcher = "org.kde.StatusNotifierWatcher";

bool WatcherOnBus() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  // Without a connection interface() is null, so isConnected() must come first.
  return bus.isConnected() && bus.interface()->isServiceRegistered(kWatcher).value();
}

bool HostRegistered() {
  QDBusInterface watcher(kWatcher, "/StatusNotifierWatcher", kWatcher,
                         QDBusConnection::sessionBus());
  return watcher.isValid() && watcher.property("IsStatusNotifierHostRegistered").toBool();
}

}  // namespace

TNotificationArea FindNotificationArea() {
  const bool watcher = WatcherOnBus();
  if (QSystemTrayIcon::isSystemTrayAvailable())
    return watcher && HostRegistered() ? TNotificationArea::StatusNotifier
                                       : TNotificationArea::XEmbed;
  // Qt finds no tray here; a registered watcher makes the difference between Unusable and None.
  return watcher ? TNotificationArea::Unusable : TNotificationArea::None;
}

}  // namespace kapto
