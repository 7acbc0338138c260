#include "app/tray_icon.h"

#include <QApplication>
#include <QMouseEvent>

namespace kapto {

TTrayIcon::TTrayIcon(QMainWindow& window, QMenu& popupMenu, QIcon icon)
    : QObject(&window), window_(window), popupMenu_(popupMenu), picture_(std::move(icon)) {
  window_.installEventFilter(this);
  // The icon's own widget reports a double click of the left button only;
  // the middle button's is caught on its way there.
  qApp->installEventFilter(this);
}

void TTrayIcon::SetActive(bool value) {
  if (value && !QSystemTrayIcon::isSystemTrayAvailable())
    throw ETrayError("Cannot add the icon to the notification area");
  if (value && !icon_) {
    // Made only now: looking for a tray takes a moment.
    icon_ = std::make_unique<QSystemTrayIcon>(picture_);
    icon_->setContextMenu(&popupMenu_);
    connect(icon_.get(), &QSystemTrayIcon::activated, this, &TTrayIcon::Activated);
  }
  active_ = value;
  if (icon_) icon_->setVisible(value);
}

void TTrayIcon::RestoreApplication() {
  const bool fromTray = hiddenInTray_;
  if (window_.isMinimized() && !fromTray)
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
  // The window stays minimised while hidden (clearing the state would map
  // it again); whoever shows it next gets it back in the normal state.
  window_.hide();
  hiddenInTray_ = true;
}

bool TTrayIcon::eventFilter(QObject* watched, QEvent* event) {
  if (active_ && watched == &window_ && event->type() == QEvent::WindowStateChange &&
      window_.isMinimized()) {
    // Hiding from inside the state change confuses the window manager's view
    // of the window; do it once the change is through.
    QMetaObject::invokeMethod(this, &TTrayIcon::MinimiseToTray, Qt::QueuedConnection);
  }
  if (hiddenInTray_ && watched == &window_ && event->type() == QEvent::Show) {
    // Just before the window is mapped again, by a restore or by a capture
    // from the tray's pop-up.
    hiddenInTray_ = false;
    window_.setWindowState(window_.windowState() & ~Qt::WindowMinimized);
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
