// The main window's outer bounds (frame included) for placement. Before the
// window is first shown its frame is not known: the wanted outer bounds are
// kept, the frame's corner is asked of the window manager when the window
// is shown, and the size is fitted once the frame's extents are known.
#pragma once

#include <QObject>
#include <QRect>
#include <QWidget>

#include "app/placement.h"

namespace kapto {

class TWindowBounds final : public QObject, public TPlacementWindow {
 public:
  explicit TWindowBounds(QWidget& window);

  int Top() const override { return Outer().top(); }
  int Left() const override { return Outer().left(); }
  int Height() const override { return Outer().height(); }
  int Width() const override { return Outer().width(); }
  void SetTop(int value) override;
  void SetLeft(int value) override;
  void SetHeight(int value) override;
  void SetWidth(int value) override;
  bool Maximized() const override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QRect Outer() const;
  QSize FrameExtra() const;
  void Apply(QRect outer);
  void Fit();

  QWidget& window_;
  QRect wanted_;             // outer bounds not yet fitted to the frame
  bool fitPending_ = false;  // until the window manager has framed the window
};

}  // namespace kapto
