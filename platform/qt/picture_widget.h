// SPDX-License-Identifier: GPL-3.0-or-later
// The picture control Image1: a widget (placed in a QScrollArea) that shows
// a TImage. It takes the control's size, paints only the exposed region,
// scaling nearest-neighbour straight from the picture's pixels when the
// control is stretched, and reports the mouse in the control's pixels. Qt
// keeps the mouse grabbed while a button is held, so moves outside the
// widget arrive too, at negative coordinates left of or above it.
//
// The control's pixels are the screen's device pixels: on a scaled screen
// (device pixel ratio 2, say) the widget is half the control's size in Qt's
// logical pixels, and natural size still shows one picture pixel per screen
// pixel. Qt hands a widget the mouse in whole logical pixels, which on such
// a screen skips device pixels; the window's own mouse event, taken on its
// way, still has the exact position.
//
// The ratio can change while the program runs (the output's scale set anew,
// the window moved to another screen): the widget then takes the size the
// picture has at the new ratio.
//
// Assistive technology sees the control as a picture whose description
// says its size and zoom.
#pragma once

#include <QEvent>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "platform/image_control.h"

namespace kapto {

class TPictureWidget final : public QWidget {
 public:
  // Takes `image`'s OnChange; `image` must outlive the widget.
  explicit TPictureWidget(TImage& image, QWidget* parent = nullptr);

  std::function<void(TMouseButton, int, int)> OnMouseDown;
  std::function<void(int, int)> OnMouseMove;
  std::function<void(TMouseButton, int, int)> OnMouseUp;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void ImageChanged();
  // For assistive technology: the picture's size and the zoom, or that
  // there is none yet.
  QString Description() const;
  QPoint Position(const QMouseEvent* event) const;
  void PaintPart(class QPainter& painter, const QRect& part);

  TImage& image_;
  qreal ratio_ = 0;             // the device pixel ratio the widget's size was taken at
  QImage buffer_;               // the exposed part, converted
  QPointer<QWindow> topLevel_;  // whose mouse events are watched
  struct {
    QEvent::Type type = QEvent::None;
    quint64 timestamp = 0;
    QPointF position;  // in the window, exact
  } windowEvent_;      // the window's last mouse event
};

}  // namespace kapto
