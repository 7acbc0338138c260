// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/shown_frame.h"

#include <QWindow>
#include <cmath>
#include <exception>

namespace kapto {

std::optional<TShownFrame> ShownFrame(const QWidget& window, TWindowSystem& windows) {
  QWindow* handle = window.windowHandle();
  if (!window.isVisible() || handle == nullptr || !handle->isExposed()) return std::nullopt;
  if (!windows.ReportsBounds()) return TShownFrame{window.frameGeometry(), window.geometry()};
  std::optional<TShownBounds> bounds;
  try {
    bounds = windows.ShownBounds(static_cast<HWND>(window.winId()));
  } catch (const std::exception&) {
    return std::nullopt;  // the window is going away
  }
  if (!bounds) return std::nullopt;
  // The window system has device pixels; Qt's are larger on a scaled screen.
  const qreal ratio = handle->devicePixelRatio();
  auto logical = [ratio](const TRect& r) {
    auto scaled = [ratio](int v) { return static_cast<int>(std::lround(v / ratio)); };
    return QRect(QPoint(scaled(r.left), scaled(r.top)),
                 QSize(scaled(r.Width()), scaled(r.Height())));
  };
  return TShownFrame{logical(bounds->frame), logical(bounds->client)};
}

}  // namespace kapto
