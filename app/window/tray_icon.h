// SPDX-License-Identifier: GPL-3.0-or-later
// StTrayIcon1: the program's icon in the notification area, from start to
// end. While it is there (asked again at each minimise: its host may have
// gone), minimising the main window hides the window and its taskbar entry
// instead; the pop-up menu opens on the right button, and
// the icon restores the window: in an XEmbed tray on a double click of the
// left, right or middle button (a single left click does nothing), with a
// StatusNotifierItem host, which sends no double clicks, on an activation.
//
// On Wayland the program never learns that its window was minimised: there
// minimise is the desktop's own, and Restore brings the window back.
#pragma once

#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>

#include "platform/graphics/errors.h"
#include "platform/session/notification_area.h"

namespace kapto {

// A notification area that takes no icon.
class ETrayError : public EPlatformError {
 public:
  using EPlatformError::EPlatformError;
};

inline constexpr const char* kTrayErrorText = "Cannot add the icon to the notification area";

class TTrayIcon final : public QObject {
 public:
  TTrayIcon(QMainWindow& window, QMenu& popupMenu, QIcon icon);

  // Puts the icon into the notification area. Raises ETrayError when the
  // desktop has one that takes no icon; on a desktop without one the icon
  // stays out and Active() stays false. Without the icon, minimise
  // minimises as usual, so the window stays within reach.
  void SetActive(bool value);
  bool Active() const { return active_; }

  // Brings the main window back, at its former position and size.
  void RestoreApplication();
  // What the icon's restoring click runs; unset, RestoreApplication.
  std::function<void()> OnRestore;

  // The icon's tooltip (the hint text, empty as the form describes it).
  void SetHint(const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Activated(QSystemTrayIcon::ActivationReason reason);
  void Restore();
  void WatchIconWindow();
  void MinimiseToTray();
  void CheckAreaWhileHidden();

  // How often the area is asked for while the window is hidden in it: a
  // host that ends says so to nobody.
  static constexpr int kAreaWatchMilliseconds = 1000;

  QMainWindow& window_;
  QMenu& popupMenu_;
  QIcon picture_;
  std::unique_ptr<QSystemTrayIcon> icon_;
  TNotificationArea area_ = TNotificationArea::None;
  QPointer<QWindow> iconWindow_;  // the icon's own window in an XEmbed tray
  bool active_ = false;
  bool hiddenInTray_ = false;
  QString hint_;
  QTimer areaWatch_;
};

}  // namespace kapto
