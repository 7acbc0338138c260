#include "app/window_bounds.h"

#include <QEvent>
#include <QWindow>

namespace kapto {

TWindowBounds::TWindowBounds(QWidget& window) : window_(window) {
  // The native window is made at the first show, with the size set by then;
  // its expose events are watched from there.
  window_.installEventFilter(this);
}

QRect TWindowBounds::Outer() const {
  return fitPending_ ? wanted_ : window_.frameGeometry();
}

QSize TWindowBounds::FrameExtra() const {
  return window_.frameGeometry().size() - window_.geometry().size();
}

void TWindowBounds::SetTop(int value) {
  QRect outer = Outer();
  outer.moveTop(value);
  Apply(outer);
}

void TWindowBounds::SetLeft(int value) {
  QRect outer = Outer();
  outer.moveLeft(value);
  Apply(outer);
}

void TWindowBounds::SetHeight(int value) {
  QRect outer = Outer();
  outer.setHeight(value);
  Apply(outer);
}

void TWindowBounds::SetWidth(int value) {
  QRect outer = Outer();
  outer.setWidth(value);
  Apply(outer);
}

bool TWindowBounds::Maximized() const {
  return window_.isMaximized();
}

void TWindowBounds::Apply(QRect outer) {
  wanted_ = outer;
  // A shown window's move() places its frame's corner.
  window_.resize(outer.size() - FrameExtra());
  window_.move(outer.topLeft());
  fitPending_ = !window_.isVisible() || FrameExtra().isNull();
}

void TWindowBounds::Fit() {
  fitPending_ = false;
  window_.resize(wanted_.size() - FrameExtra());
  if (window_.frameGeometry().topLeft() != wanted_.topLeft()) window_.move(wanted_.topLeft());
}

bool TWindowBounds::eventFilter(QObject* watched, QEvent* event) {
  if (fitPending_) {
    switch (event->type()) {
      case QEvent::Show:
        // Just before the window is mapped: the frame's corner goes where
        // wanted (north-west gravity), not the client's.
        if (watched == &window_) {
          window_.windowHandle()->installEventFilter(this);
          window_.windowHandle()->setFramePosition(wanted_.topLeft());
        }
        break;
      case QEvent::Expose:
      case QEvent::Move:
      case QEvent::Resize:
        if (window_.isVisible() && !FrameExtra().isNull()) Fit();
        break;
      default:
        break;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace kapto
