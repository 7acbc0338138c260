// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/tray_icon.h"

#include <QGuiApplication>
#include <QMouseEvent>

#include "platform/session/window_system_choice.h"

namespace kapto {

TTrayIcon::TTrayIcon(QMainWindow& window, QMenu& popupMenu, QIcon icon)
    : QObject(&window), window_(window), popupMenu_(popupMenu), picture_(std::move(icon)) {
  window_.installEventFilter(this);
  areaWatch_.setInterval(kAreaWatchMilliseconds);
  connect(&areaWatch_, &QTimer::timeout, this, &TTrayIcon::CheckAreaWhileHidden);
  // A right double click: the first press opened the pop-up, which takes
  // the second.
  popupMenu_.installEventFilter(this);
}

void TTrayIcon::SetActive(bool value) {
  if (value && !icon_) {
    // Looked for only now: asking the desktop takes a moment.
    area_ = FindNotificationArea();
    if (area_ == TNotificationArea::Unusable) throw ETrayError(kTrayErrorText);
    if (area_ == TNotificationArea::None) return;
    icon_ = std::make_unique<QSystemTrayIcon>(picture_);
    icon_->setToolTip(hint_);
    icon_->setContextMenu(&popupMenu_);
    connect(icon_.get(), &QSystemTrayIcon::activated, this, &TTrayIcon::Activated);
  }
  active_ = value && icon_;
  if (icon_) icon_->setVisible(active_);
}

void TTrayIcon::RestoreApplication() {
  if (IsWaylandSession() && window_.isVisible()) {
    // The desktop may have minimised the window without telling; only a
    // window mapped anew is sure to come back.
    window_.hide();
  }
  if (window_.isMinimized() && !hiddenInTray_)
    window_.setWindowState(window_.windowState() & ~Qt::WindowMinimized);
  window_.show();
  window_.raise();
  window_.activateWindow();
}

void TTrayIcon::Restore() {
  if (OnRestore)
    OnRestore();
  else
    RestoreApplication();
}

void TTrayIcon::Activated(QSystemTrayIcon::ActivationReason reason) {
  if (area_ == TNotificationArea::StatusNotifier) {
    if (reason == QSystemTrayIcon::Trigger) Restore();
    return;
  }
  if (reason == QSystemTrayIcon::DoubleClick) {
    Restore();
    return;
  }
  // Maybe the first click of a middle double click: Qt reports the second
  // one only to the icon's window.
  WatchIconWindow();
}

// In an XEmbed tray the icon is a window of this program's own, embedded
// in the tray at the icon's place on the screen.
void TTrayIcon::WatchIconWindow() {
  if (iconWindow_) return;
  const QRect place = icon_->geometry();
  for (QWindow* window : QGuiApplication::allWindows()) {
    if (window->isVisible() && QRect(window->mapToGlobal(QPoint(0, 0)), window->size()) == place) {
      iconWindow_ = window;
      window->installEventFilter(this);
      return;
    }
  }
}

void TTrayIcon::MinimiseToTray() {
  if (!window_.isMinimized()) return;
  // Asked now, not at start-up: with the area gone the hidden window could
  // be brought back by nothing. It then stays minimised as usual.
  if (!NotificationAreaPresent(area_)) return;
  // The window stays minimised while hidden (clearing the state would map
  // it again); whoever shows it next gets it back in the normal state.
  window_.hide();
  hiddenInTray_ = true;
  areaWatch_.start();
}

// The area's host may end while the window sits in it; the window then
// comes back as from a restore rather than staying out of reach. (Mapped
// anew from the tray it would not come minimised: the toolkit still takes
// it for minimised and tells the window manager nothing.)
void TTrayIcon::CheckAreaWhileHidden() {
  if (!hiddenInTray_) {
    areaWatch_.stop();
    return;
  }
  if (NotificationAreaPresent(area_)) return;
  areaWatch_.stop();
  RestoreApplication();
}

bool TTrayIcon::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == iconWindow_ || watched == &popupMenu_) &&
      event->type() == QEvent::MouseButtonDblClick) {
    // The left button's double click arrives as an activation.
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton && icon_ &&
        icon_->geometry().contains(mouse->globalPosition().toPoint())) {
      popupMenu_.close();
      Restore();
      return true;
    }
  }
  if (watched != &window_) return QObject::eventFilter(watched, event);
  if (active_ && event->type() == QEvent::WindowStateChange && window_.isMinimized()) {
    // Hiding from inside the state change confuses the window manager's view
    // of the window; do it once the change is through.
    QMetaObject::invokeMethod(this, &TTrayIcon::MinimiseToTray, Qt::QueuedConnection);
  }
  if (hiddenInTray_ && event->type() == QEvent::Show) {
    // Just before the window is mapped again, by a restore or by a capture
    // from the tray's pop-up.
    hiddenInTray_ = false;
    window_.setWindowState(window_.windowState() & ~Qt::WindowMinimized);
  }
  return QObject::eventFilter(watched, event);
}

void TTrayIcon::SetHint(const QString& text) {
  hint_ = text;
  if (icon_) icon_->setToolTip(text);
}

}  // namespace kapto
