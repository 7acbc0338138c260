#include "platform/qt/qt_form_window.h"

#include <QCoreApplication>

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

void TQtFormWindow::ProcessMessages() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace kapto
