// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_form_window.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QStatusBar>
#include <QTimer>
#include <chrono>
#include <utility>

namespace kapto {

void TQtFormWindow::Hide() {
  auto hide = [this] {
    window_.hide();
    // Qt sends the requests that take the window away while it turns the loop.
    ProcessMessages();
  };
  if (!window_.isVisible()) {
    hide();
    return;
  }
  windows_.HideWindow(static_cast<HWND>(window_.winId()), hide);
}

void TQtFormWindow::Show() {
  windows_.ShowWindow(static_cast<HWND>(window_.winId()), [this] {
    // A window set aside that could not be brought back still counts as
    // shown to Qt: it is mapped anew.
    if (window_.isVisible()) window_.hide();
    window_.show();
  });
}

void TQtFormWindow::ShowStatus(const std::string& text) {
  if (auto* main = qobject_cast<QMainWindow*>(&window_))
    // The texts come from the Qt-free layers in English; their translations
    // are in the program's table of messages, under its context.
    main->statusBar()->showMessage(QCoreApplication::translate("kapto::TMessages", text.c_str()));
}

void TQtFormWindow::ProcessMessages() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TQtFormWindow::After(unsigned milliseconds, std::function<void()> due) {
  QTimer::singleShot(std::chrono::milliseconds(milliseconds), &window_, std::move(due));
}

}  // namespace kapto
