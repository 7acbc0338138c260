// StTrayIcon1: the program's icon in the notification area, from start to
// end. While it is there, minimising the main window hides the window and
// its taskbar entry instead; the right button opens the pop-up menu at the
// mouse, a double click with the left or middle button restores the window,
// a single left click does nothing.
#pragma once

#include <QMainWindow>
#include <QMenu>
#include <QRect>
#include <QSystemTrayIcon>
#include <memory>

#include "platform/graphics/errors.h"

namespace kapto {

// No notification area to put the icon in.
class ETrayError : public EPlatformError {
 public:
  using EPlatformError::EPlatformError;
};

class TTrayIcon final : public QObject {
 public:
  TTrayIcon(QMainWindow& window, QMenu& popupMenu, QIcon icon);

  // Puts the icon into the notification area; raises ETrayError when there
  // is none. Minimising then hides the window; without the icon it
  // minimises as usual, so the window stays within reach.
  void SetActive(bool value);
  bool Active() const { return active_; }

  // Brings the main window back, at its former position and size.
  void RestoreApplication();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Activated(QSystemTrayIcon::ActivationReason reason);
  void MinimiseToTray();
  QMainWindow& window_;
  QMenu& popupMenu_;
  QIcon picture_;
  std::unique_ptr<QSystemTrayIcon> icon_;
  bool active_ = false;
  bool hiddenInTray_ = false;
  QRect restoreGeometry_;  // the window's bounds when it went to the tray
};

}  // namespace kapto
