// SPDX-License-Identifier: GPL-3.0-or-later
// One screen's window of the region selection: that screen's part of the
// frozen picture at one picture pixel per device pixel, the selection, a
// crosshair at the pointer, the selection's size and a magnifier.
//
// Where the frozen picture holds the screen enlarged (a screen of scale 1
// beside one of scale 2 is in it at 2x2 picture pixels per device pixel),
// the window shows every such block as the one device pixel it was, and a
// device pixel the user points at is its block's top-left picture pixel.
//
// Everything is laid out and drawn in device pixels, whatever the screen's
// scale; only text is set in Qt's logical pixels, to stay readable. Nothing
// is drawn over the selected pixels but the magnifier and the size when
// they find no room outside, so what is shown inside the outline is what
// will be taken.
#pragma once

#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>

#include "app/region/region_drag.h"
#include "platform/graphics/bitmap_image.h"
#include "platform/graphics/types.h"

class QPainter;
class QScreen;
class QWindow;

namespace kapto {

// Where the windows send what the user does, in the frozen picture's pixels.
class TRegionInput {
 public:
  virtual ~TRegionInput() = default;
  virtual void PointerMoved(TPoint at) = 0;
  virtual void Pressed(Qt::MouseButton button, TPoint at) = 0;
  virtual void Released(Qt::MouseButton button, TPoint at) = 0;
  virtual void DoubleClicked(Qt::MouseButton button, TPoint at) = 0;
  virtual void KeyPressed(int key, Qt::KeyboardModifiers modifiers) = 0;
  virtual void Closed() = 0;  // by the desktop, not by the user's choice
};

class TRegionOverlay final : public QWidget {
 public:
  // Shows `area` of the frozen picture `desktop` on `screen`. `desktop`,
  // `drag` and `input` must outlive the window.
  TRegionOverlay(const TBitmapImage& desktop, TRect area, QScreen* screen, const TRegionDrag& drag,
                 TRegionInput& input);

  // Shows the window over the whole of its screen, above every other one.
  void ShowOverScreen();
  // Repaints what the drag's change moved.
  void DragChanged();
  // Picture pixels per device pixel, across and down: more than one where
  // the picture holds this screen enlarged to match a screen of larger scale.
  int Enlarged() const { return enlarged_; }

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // What is drawn, in this window's device pixels.
  struct TLayout {
    std::optional<QRect> selection;
    std::optional<QPoint> pointer;  // when it is over this window
    QRect magnifier;                // with its caption; empty without pointer
    QRect size;                     // the size label; empty without selection
    QRect hint;
    bool operator==(const TLayout&) const = default;
  };

  TLayout Layout() const;
  // Where each thing goes, in device pixels; an empty box where it finds
  // no room.
  QRect SizeBox(const TRect& chosen, const QRect& selection) const;
  std::optional<QPoint> PointerShown() const;
  QRect MagnifierBox(QPoint pointer, const std::optional<QRect>& selection) const;
  QRect HintBox(const std::optional<QPoint>& pointer, const std::optional<QRect>& selection) const;
  // The width of the selection's outline and the crosshair.
  int Line() const;
  QRegion Changed(const TLayout& from, const TLayout& to) const;
  QRegion Decorations(const TLayout& layout) const;
  // Reads and draws the magnifier's rows that lie in `exposed`.
  void PaintMagnifier(QPainter& painter, const TLayout& layout, const QRegion& exposed) const;
  void PaintText(QPainter& painter, const QRect& box, const QString& text) const;
  QString SizeText(const TRect& chosen) const;
  QString PositionText() const;
  void PaintPicture(QPainter& painter, const QRect& part);
  void DecodeRow(int x, int y, int width, std::uint32_t* out) const;
  // This window's device pixels that show the picture.
  QRect Bounds() const;
  TPoint ToPicture(QPointF logical) const;
  // The device pixel that shows picture pixel `at`, and the device pixels
  // that show any of `picture`.
  QPoint ToWindow(TPoint at) const;
  QRect ToWindow(const TRect& picture) const;
  void TakeKeyboard();

  const TBitmapImage& desktop_;
  TRect area_;
  TRect whole_;
  int enlarged_;  // picture pixels per device pixel, across and down
  QImage strip_;  // a few rows of the picture on their way to the screen
  QScreen* screen_;
  const TRegionDrag& drag_;
  TRegionInput& input_;
  QPointer<QWindow> window_;  // whose exact mouse positions are used
  TLayout shown_;             // as last asked to be painted
  bool keyboardTaken_ = false;
};

}  // namespace kapto
