// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as the capture commands see it, over a top-level QWidget.
#pragma once

#include <QWidget>

#include "platform/window_system.h"

namespace kapto {

class TQtFormWindow final : public TFormWindow {
 public:
  // `windows` is the window system the widget is shown on.
  TQtFormWindow(QWidget& window, TWindowSystem& windows) : window_(window), windows_(windows) {}

  // Hides the window and returns once the window system no longer shows it
  // (TWindowSystem::HideWindow), so that it is in no capture.
  void Hide() override;
  // Shows it again where it was, as far as the window system lets it
  // (TWindowSystem::ShowWindow).
  void Show() override;
  void ProcessMessages() override;
  // A single-shot timer of the widget's: it goes with the widget.
  void After(unsigned milliseconds, std::function<void()> due) override;
  // In the status bar of a main window; nothing for another widget.
  void ShowStatus(const std::string& text) override;

 private:
  QWidget& window_;
  TWindowSystem& windows_;
};

}  // namespace kapto
