// SPDX-License-Identifier: GPL-3.0-or-later
// The picture widget without a display (Qt's offscreen platform). The tests
// run twice, the second time on a screen scaled by QT_SCALE_FACTOR=2: the
// control's pixels are device pixels either way.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <cmath>
#include <cstring>

#include "platform/qt/picture_widget.h"
#include "platform/qt/tests/offscreen_application.h"

namespace kapto {
namespace {

// Checks a picture widget against a small picture with known pixels, from painting to mouse
// reports. SetUp fills the bitmap from Source, and the painting tests grab the widget and compare
// it with the same function, so Source is the one definition of what must appear. Sizes and
// positions are converted by the device pixel ratio, which lets the same expectations hold on a
// scaled screen.
class PictureWidgetTest : public ::testing::Test {
 protected:
  // A QWidget needs a QApplication, and the fixture has one as a member, so the application must
  // start before the first fixture is constructed.
  static void SetUpTestSuite() { testing::StartOffscreenApplication(); }

  // A 5x3 picture whose pixel (x, y) is 0x00RRGGBB = x * 0x100000 + y * 0x40.
  void SetUp() override {
    TBitmap& bitmap = image.Picture().Bitmap();
    bitmap.SetSize(5, 3);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 5; ++x) {
        const std::uint32_t v = Source(x, y);
        // Four bytes a pixel, copied as they lie in memory: on a little-endian machine Source(1,
        // 1) = 0x300040 is stored as 40 00 30 00.
        std::memcpy(bitmap.ScanLine(y) + x * 4, &v, 4);
      }
    image.Invalidate();
  }
  static std::uint32_t Source(int x, int y) {
    // Each of the 15 pixels gets its own colour, so a shifted or swapped pixel shows. The largest,
    // Source(4, 2) = 0xC00080, still fits in 24 bits and survives the 0xFFFFFF mask.
    return static_cast<std::uint32_t>(x * 0x300000 + y * 0x40);
  }

  // Declared before the widget, which is built on it and follows its changes; members are
  // destroyed in reverse, so the widget goes first.
  TImage image;
  TPictureWidget widget{image};
};

TEST_F(PictureWidgetTest, NaturalSizeShowsOnePicturePixelPerScreenPixel) {
  const qreal ratio = widget.devicePixelRatioF();
  EXPECT_EQ(widget.size(),
            QSize(static_cast<int>(std::ceil(5 / ratio)), static_cast<int>(std::ceil(3 / ratio))));
  const QImage shown = widget.grab().toImage();
  // At a ratio of 2 the widget is 3x2 logical pixels and the grab 6x4, larger than the picture, so
  // only the top left 5x3 is compared.
  ASSERT_GE(shown.width(), 5);
  ASSERT_GE(shown.height(), 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x)
      ASSERT_EQ(shown.pixel(x, y) & 0xFFFFFF, Source(x, y)) << x << "," << y;
}

TEST_F(PictureWidgetTest, TakesTheControlsSizeAndStretchesNearestNeighbour) {
  const int ratio = static_cast<int>(widget.devicePixelRatioF());
  image.SetAutoSize(false);
  image.SetStretch(true);
  // 40x24 is eight times 5x3, so each picture pixel must fill an 8x8 block and x / 8, y / 8 finds
  // its source.
  image.SetWidth(40);
  image.SetHeight(24);
  ASSERT_EQ(widget.size() * ratio, QSize(40, 24));
  const QImage shown = widget.grab().toImage();
  ASSERT_EQ(shown.size(), QSize(40, 24));
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 40; ++x)
      ASSERT_EQ(shown.pixel(x, y) & 0xFFFFFF, Source(x / 8, y / 8)) << x << "," << y;
  // A part alone paints the same pixels as the whole.
  const QRect logical(6, 4, 5, 3);
  const QImage part = widget.grab(logical).toImage();
  // The part starts inside a block and crosses into the next: at a ratio of 1 it spans x 6 to 10,
  // at 2 it spans 12 to 21, so wrong rounding at its edge would show.
  const QPoint corner = logical.topLeft() * ratio;
  ASSERT_EQ(part.size(), logical.size() * ratio);
  for (int y = 0; y < part.height(); ++y)
    for (int x = 0; x < part.width(); ++x)
      ASSERT_EQ(part.pixel(x, y) & 0xFFFFFF, Source((corner.x() + x) / 8, (corner.y() + y) / 8));
}

TEST_F(PictureWidgetTest, ReportsButtonsAndPositionsOutsideTheWidget) {
  std::vector<std::tuple<char, int, int>> seen;
  widget.OnMouseDown = [&](TMouseButton b, int x, int y) {
    seen.emplace_back(b == TMouseButton::mbLeft    ? 'L'
                      : b == TMouseButton::mbRight ? 'R'
                                                   : 'M',
                      x, y);
  };
  widget.OnMouseMove = [&](int x, int y) { seen.emplace_back('m', x, y); };
  widget.OnMouseUp = [&](TMouseButton, int x, int y) { seen.emplace_back('u', x, y); };
  // The mouse over the middle of the screen pixel `at` (control pixels).
  auto send = [&](QEvent::Type type, Qt::MouseButton button, QPointF at) {
    // The half pixel tells rounding down from truncation: -4 becomes -3.5 in device pixels, which
    // must be reported as -4, not -3.
    at = (at + QPointF(0.5, 0.5)) / widget.devicePixelRatioF();
    QMouseEvent event(type, at, widget.mapToGlobal(at), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
  };
  send(QEvent::MouseButtonPress, Qt::LeftButton, {2, 1});
  send(QEvent::MouseMove, Qt::LeftButton, {-4, -7});
  send(QEvent::MouseButtonRelease, Qt::LeftButton, {-4, -7});
  send(QEvent::MouseButtonPress, Qt::MiddleButton, {1, 1});
  const std::vector<std::tuple<char, int, int>> expected = {
      {'L', 2, 1}, {'m', -4, -7}, {'u', -4, -7}, {'M', 1, 1}};
  EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace kapto
