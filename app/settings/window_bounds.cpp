// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings/window_bounds.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include "platform/qt/shown_frame.h"
#include "platform/session/window_system_choice.h"

namespace kapto {

TWindowBounds::TWindowBounds(QWidget& window, TWindowSystem& windows)
    : window_(window), windows_(windows), positionKnown_(!IsWaylandSession()) {
  // The native window is made at the first show, with the size set by then;
  // its expose events are watched from there.
  window_.installEventFilter(this);
}

QRect TWindowBounds::Outer() const {
  if (fitPending_) return wanted_;
  if (const auto shown = Shown()) return shown->frame;
  // Off the screen (minimised): the window keeps its place in its frame.
  return window_.geometry().marginsAdded(frame_);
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

std::vector<TRect> TWindowBounds::WorkAreas() const {
  std::vector<TRect> areas;
  const QScreen* primary = QGuiApplication::primaryScreen();
  auto add = [&](const QScreen* screen) {
    const QRect a = screen->availableGeometry();
    if (!a.isEmpty())
      areas.push_back({a.left(), a.top(), a.left() + a.width(), a.top() + a.height()});
  };
  if (primary) add(primary);
  for (const QScreen* screen : QGuiApplication::screens())
    if (screen != primary) add(screen);
  return areas;
}

bool TWindowBounds::Maximized() const {
  return window_.isMaximized();
}

void TWindowBounds::Apply(QRect outer) {
  wanted_ = outer;
  fitRequests_ = 0;
  if (const auto shown = Shown()) {
    Fit(*shown);
    return;
  }
  // Fitted once the window is on the screen; until then the frame is
  // unknown and the client gets the whole size.
  fitPending_ = true;
  window_.resize(outer.size());
  window_.move(outer.topLeft());
}

void TWindowBounds::Fit(const TShownFrame& shown) {
  frame_ = QMargins(
      shown.client.left() - shown.frame.left(), shown.client.top() - shown.frame.top(),
      shown.frame.right() - shown.client.right(), shown.frame.bottom() - shown.client.bottom());
  QRect client = wanted_.marginsRemoved(frame_);
  // Less than the window's smallest size would never be granted.
  client.setSize(client.size().expandedTo(MinimumClient()));
  if (!positionKnown_) client.moveTopLeft(shown.client.topLeft());
  // Done once the window is there, or when asking again is of no use (a
  // window manager that keeps it elsewhere).
  fitPending_ = client != shown.client && ++fitRequests_ <= kFitRequests;
  if (!fitPending_) {
    fitRequests_ = 0;
    return;
  }
  // The client's place and size in one request, from the frame as it is:
  // Qt's idea of where the window is may lag behind a window manager that
  // has just framed it, and a move or resize alone would send that along.
  // When Qt already believes the window is there, it would send nothing:
  // then the frame's corner goes out with the size Qt has, which is right.
  if (!positionKnown_)
    window_.resize(client.size());
  else if (window_.geometry() == client)
    window_.windowHandle()->setFramePosition(wanted_.topLeft());
  else
    window_.setGeometry(client);
}

bool TWindowBounds::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && event->type() == QEvent::Hide && !event->spontaneous() &&
      !fitPending_ && !(window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
    // Hidden by the program (the tray, a capture): the window manager lets
    // go of the frame, and frames the window anew when it is shown again.
    // By now the window may be off the screen and unframed; Qt still has
    // where it was.
    wanted_ = window_.geometry().marginsAdded(frame_);
    fitPending_ = true;
    fitRequests_ = 0;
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
    if (const auto shown = Shown()) Fit(*shown);
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace kapto
