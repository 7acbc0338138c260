#include "app/window_bounds.h"

#include <QEvent>
#include <QWindow>

#include "app/native_wayland.h"
#include "platform/qt/shown_frame.h"

namespace kapto {

TWindowBounds::TWindowBounds(QWidget& window)
    : window_(window), positionKnown_(!NativeWayland()) {
  // The native window is made at the first show, with the size set by then;
  // its expose events are watched from there.
  window_.installEventFilter(this);
}

QRect TWindowBounds::Outer() const {
  if (fitPending_) return wanted_;
  return ShownFrame(window_).value_or(window_.frameGeometry());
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
  if (const auto shown = ShownFrame(window_)) {
    Fit(*shown);
    return;
  }
  // Fitted once the window is on the screen; until then the frame is
  // unknown and the client gets the whole size.
  fitPending_ = true;
  window_.resize(outer.size());
  window_.move(outer.topLeft());
}

void TWindowBounds::Fit(QRect shown) {
  fitPending_ = false;
  window_.resize(wanted_.size() - (shown.size() - window_.geometry().size()));
  // The frame's corner, whatever Qt believes the frame's extents to be.
  if (positionKnown_ && shown.topLeft() != wanted_.topLeft())
    window_.windowHandle()->setFramePosition(wanted_.topLeft());
}

bool TWindowBounds::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && event->type() == QEvent::Hide && !event->spontaneous() &&
      !fitPending_ && !(window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
    // Hidden by the program (the tray, a capture): the window manager lets
    // go of the frame, and frames the window anew when it is shown again.
    // The event comes while the window is still on the screen.
    wanted_ = Outer();
    fitPending_ = true;
  }
  if (!fitPending_) return QObject::eventFilter(watched, event);
  if (watched == &window_ && event->type() == QEvent::Show && !event->spontaneous()) {
    // Just before the window is mapped: the frame's corner goes where
    // wanted (north-west gravity), not the client's.
    window_.windowHandle()->installEventFilter(this);
    if (positionKnown_) window_.windowHandle()->setFramePosition(wanted_.topLeft());
  }
  if (watched == window_.windowHandle() &&
      (event->type() == QEvent::Expose || event->type() == QEvent::Move ||
       event->type() == QEvent::Resize)) {
    if (const auto shown = ShownFrame(window_)) Fit(*shown);
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace kapto
