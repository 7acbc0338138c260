// SPDX-License-Identifier: GPL-3.0-or-later
// The about box with the desktop's type at 150 %: it grows, and no text is
// cut off.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "app/window/about.h"

namespace kapto {
namespace {

// Whether the label shows its whole text in its place.
bool ShowsWhole(const QLabel& label) {
  const QSize room = label.size();
  if (label.wordWrap()) return label.heightForWidth(room.width()) <= room.height();
  const QSize needed = label.fontMetrics().size(0, label.text());
  return needed.width() <= room.width() && needed.height() <= room.height();
}

TEST(AboutBoxFont, LargeTypeGrowsTheBoxAndCutsNothingOff) {
  const QFont usual = QApplication::font();
  QFont large = usual;
  large.setPointSizeF(15);  // 150 % of a desktop's usual 10 points
  QApplication::setFont(large);
  {
    TAboutBox box(nullptr);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    EXPECT_GE(box.width(), 298 * 14 / 10);
    EXPECT_GE(box.height(), 218 * 14 / 10);
    for (const QLabel* label : {box.ProductName, box.Version, box.Copyright, box.Comments}) {
      EXPECT_TRUE(ShowsWhole(*label)) << label->objectName().toStdString();
      const QRect inBox(label->mapTo(&box, QPoint(0, 0)), label->size());
      EXPECT_TRUE(box.rect().contains(inBox)) << label->objectName().toStdString();
    }
    EXPECT_GE(box.OKButton->width(), box.OKButton->fontMetrics().horizontalAdvance("OK"));
    EXPECT_TRUE(box.rect().contains(box.OKButton->geometry()));
  }
  QApplication::setFont(usual);
}

}  // namespace
}  // namespace kapto
