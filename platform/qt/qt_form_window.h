// The main window as the capture commands see it, over a top-level QWidget.
#pragma once

#include <QWidget>

#include "platform/window_system.h"

namespace kapto {

class TQtFormWindow final : public TFormWindow {
 public:
  explicit TQtFormWindow(QWidget& window) : window_(window) {}

  // Hides the window and returns once the X server has unmapped it and the
  // window manager its frame (at most one second), so that it is in no
  // capture.
  void Hide() override;
  void Show() override { window_.show(); }
  void ProcessMessages() override;

 private:
  QWidget& window_;
};

}  // namespace kapto
