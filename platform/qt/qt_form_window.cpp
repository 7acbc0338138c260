#include "platform/qt/qt_form_window.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include "platform/x11/top_level_window.h"

namespace kapto {

void TQtFormWindow::Hide() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  // The offscreen platform offers the X11 interface without a connection.
  if (x11 == nullptr || x11->connection() == nullptr || !window_.isVisible()) {
    window_.hide();
    ProcessMessages();
    return;
  }
  // Qt's own connection: its unmap request is ordered before our queries.
  xcb_connection_t* connection = x11->connection();
  const auto window = static_cast<xcb_window_t>(window_.winId());
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  xcb_window_t frame = XCB_NONE;
  try {
    frame = TopLevelFrame(connection, root, window);
  } catch (const std::exception&) {
    // No frame to wait for.
  }
  window_.hide();
  ProcessMessages();
  xcb_flush(connection);
  WaitUntilOffScreen(connection, window, frame, std::chrono::seconds(1));
}

void TQtFormWindow::ProcessMessages() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace kapto
