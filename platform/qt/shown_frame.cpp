#include "platform/qt/shown_frame.h"

#include <QGuiApplication>
#include <QWindow>
#include <cmath>
#include <exception>

#include "platform/x11/top_level_window.h"

namespace kapto {

std::optional<TShownFrame> ShownFrame(const QWidget& window) {
  QWindow* handle = window.windowHandle();
  if (!window.isVisible() || handle == nullptr || !handle->isExposed()) return std::nullopt;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  // The offscreen platform offers the X11 interface without a connection.
  if (x11 == nullptr || x11->connection() == nullptr)
    return TShownFrame{window.frameGeometry(), window.geometry()};
  xcb_connection_t* connection = x11->connection();
  const auto id = static_cast<xcb_window_t>(window.winId());
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  std::optional<TShownBounds> bounds;
  try {
    bounds = ShownBounds(connection, root, id);
  } catch (const std::exception&) {
    return std::nullopt;  // the window is going away
  }
  if (!bounds) return std::nullopt;
  // X has device pixels; Qt's are larger on a scaled screen.
  const qreal ratio = handle->devicePixelRatio();
  auto logical = [ratio](const TRect& r) {
    auto scaled = [ratio](int v) { return static_cast<int>(std::lround(v / ratio)); };
    return QRect(QPoint(scaled(r.left), scaled(r.top)), QSize(scaled(r.Width()), scaled(r.Height())));
  };
  return TShownFrame{logical(bounds->frame), logical(bounds->client)};
}

}  // namespace kapto
