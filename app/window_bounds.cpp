#include "app/window_bounds.h"

#include <QEvent>
#include <QWindow>

namespace kapto {

TWindowBounds::TWindowBounds(QWidget& window) : window_(window) {
  outer_ = window_.frameGeometry().size();
  window_.createWinId();
  window_.windowHandle()->installEventFilter(this);
}

int TWindowBounds::Top() const {
  return window_.frameGeometry().top();
}
int TWindowBounds::Left() const {
  return window_.frameGeometry().left();
}
int TWindowBounds::Height() const {
  return window_.frameGeometry().height();
}
int TWindowBounds::Width() const {
  return window_.frameGeometry().width();
}

// A top-level window's move() places its frame's top-left corner.
void TWindowBounds::SetTop(int value) {
  window_.move(window_.frameGeometry().left(), value);
}
void TWindowBounds::SetLeft(int value) {
  window_.move(value, window_.frameGeometry().top());
}

void TWindowBounds::SetHeight(int value) {
  outer_ = QSize(window_.frameGeometry().width(), value);
  ApplyOuterSize();
}

void TWindowBounds::SetWidth(int value) {
  outer_ = QSize(value, window_.frameGeometry().height());
  ApplyOuterSize();
}

bool TWindowBounds::Maximized() const {
  return window_.isMaximized();
}

QSize TWindowBounds::FrameExtra() const {
  return window_.frameGeometry().size() - window_.geometry().size();
}

void TWindowBounds::ApplyOuterSize() {
  window_.resize(outer_ - FrameExtra());
  fitPending_ = !window_.isVisible();
}

bool TWindowBounds::eventFilter(QObject* watched, QEvent* event) {
  // By the first expose the window manager has framed the window and told
  // its frame's extents.
  if (fitPending_ && watched == window_.windowHandle() && event->type() == QEvent::Expose) {
    fitPending_ = false;
    if (!FrameExtra().isNull()) window_.resize(outer_ - FrameExtra());
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace kapto
