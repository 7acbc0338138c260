// The main window's outer bounds (frame included) for placement. The frame's
// size is known only once the window manager has framed the window, so an
// outer size set before that is kept and fitted on the first expose.
#pragma once

#include <QObject>
#include <QSize>
#include <QWidget>
#include <optional>

#include "app/placement.h"

namespace kapto {

class TWindowBounds final : public QObject, public TPlacementWindow {
 public:
  explicit TWindowBounds(QWidget& window);

  int Top() const override;
  int Left() const override;
  int Height() const override;
  int Width() const override;
  void SetTop(int value) override;
  void SetLeft(int value) override;
  void SetHeight(int value) override;
  void SetWidth(int value) override;
  bool Maximized() const override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QSize FrameExtra() const;
  void ApplyOuterSize();
  QWidget& window_;
  QSize outer_;              // the wanted outer size
  bool fitPending_ = false;  // until the frame is known
};

}  // namespace kapto
