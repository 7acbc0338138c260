// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's outer bounds (frame included) for placement.
//
// The window manager frames a window each time it is mapped: at the first
// show, and again whenever the window comes back after being hidden (the
// tray, a capture). Until the window is on the screen, neither its frame's
// corner nor its extents are known, and for a moment after that Qt's frame
// geometry may still hold the extents of no frame at all. So the wanted
// outer bounds are kept while the window is off the screen, the frame's
// corner is asked of the window manager when it is shown, and the size is
// fitted once the window is on the screen, from the frame as the window
// system has it (the X server; Qt's own geometry where the window system
// does not say). Without a window manager the window is its own frame.
//
// Where the window system places windows itself and never reports where
// (Wayland), only the size is applied and reported.
#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QWidget>

#include "app/settings/placement.h"
#include "platform/qt/shown_frame.h"

namespace kapto {

class TWindowBounds final : public QObject, public TPlacementWindow {
 public:
  TWindowBounds(QWidget& window, TWindowSystem& windows);

  int Top() const override { return Outer().top(); }
  int Left() const override { return Outer().left(); }
  int Height() const override { return Outer().height(); }
  int Width() const override { return Outer().width(); }
  void SetTop(int value) override;
  void SetLeft(int value) override;
  void SetHeight(int value) override;
  void SetWidth(int value) override;
  bool Maximized() const override;
  bool PositionKnown() const override { return positionKnown_; }
  std::vector<TRect> WorkAreas() const override;
  int MinimumWidth() const override {
    return MinimumClient().width() + frame_.left() + frame_.right();
  }
  int MinimumHeight() const override {
    return MinimumClient().height() + frame_.top() + frame_.bottom();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QRect Outer() const;
  // The smallest client size the window takes (its layout's minimum).
  QSize MinimumClient() const {
    return window_.minimumSizeHint().expandedTo(window_.minimumSize());
  }
  void Apply(QRect outer);
  void Fit(const TShownFrame& shown);

  std::optional<TShownFrame> Shown() const { return ShownFrame(window_, windows_); }

  QWidget& window_;
  TWindowSystem& windows_;
  const bool positionKnown_;
  QRect wanted_;             // outer bounds to apply once the window is framed
  bool fitPending_ = false;  // from a placement or a hide until the window is on the screen
  QMargins frame_;           // the frame's extents when the window was last fitted
  int fitRequests_ = 0;      // made since the last placement or hide
  static constexpr int kFitRequests = 3;
};

}  // namespace kapto
