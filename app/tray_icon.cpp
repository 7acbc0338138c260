#include "app/tray_icon.h"

#include <QApplication>
#include <QMouseEvent>

namespace kapto {

TTrayIcon::TTrayIcon(QMainWindow& window, QMenu& popupMenu, const QIcon& icon)
    : QObject(&window), window_(window), icon_(icon) {
  icon_.setContextMenu(&popupMenu);
  connect(&icon_, &QSystemTrayIcon::activated, this, &TTrayIcon::Activated);
  window_.installEventFilter(this);
  // The icon's own widget reports a double click of the left button only;
  // the middle button's is caught on its way there.
  qApp->installEventFilter(this);
}

void TTrayIcon::SetActive(bool value) {
  if (value && !QSystemTrayIcon::isSystemTrayAvailable())
    throw ETrayError("Cannot add the icon to the notification area");
  active_ = value;
  icon_.setVisible(value);
}

void TTrayIcon::RestoreApplication() {
  const bool fromTray = window_.isHidden() && restoreGeometry_.isValid();
  window_.setWindowState(window_.windowState() & ~Qt::WindowMinimized);
  window_.show();
  if (fromTray) {
    window_.move(restoreGeometry_.topLeft());
    window_.resize(restoreGeometry_.size() - (window_.frameGeometry().size() - window_.size()));
  }
  window_.raise();
  window_.activateWindow();
}

void TTrayIcon::Activated(QSystemTrayIcon::ActivationReason reason) {
  if (reason == QSystemTrayIcon::DoubleClick) RestoreApplication();
}

void TTrayIcon::MinimiseToTray() {
  if (!window_.isMinimized()) return;
  restoreGeometry_ = window_.frameGeometry();
  window_.hide();
  window_.setWindowState(window_.windowState() & ~Qt::WindowMinimized);
}

bool TTrayIcon::eventFilter(QObject* watched, QEvent* event) {
  if (active_ && watched == &window_ && event->type() == QEvent::WindowStateChange &&
      window_.isMinimized()) {
    // Hiding from inside the state change confuses the window manager's view
    // of the window; do it once the change is through.
    QMetaObject::invokeMethod(this, &TTrayIcon::MinimiseToTray, Qt::QueuedConnection);
  }
  if (event->type() == QEvent::MouseButtonDblClick &&
      static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton && watched->isWidgetType() &&
      qstrcmp(watched->metaObject()->className(), "QSystemTrayIconSys") == 0) {
    RestoreApplication();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace kapto
