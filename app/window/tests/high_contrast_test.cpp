// SPDX-License-Identifier: GPL-3.0-or-later
// Kapto under a high-contrast palette, white on black as the desktops'
// high-contrast settings give it: every text is drawn in the palette's
// colours and is seen. A colour of the program's own (a blue product name,
// a fixed light background) would vanish or glare there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <cstdlib>

#include "app/window/about.h"
#include "app/window/tests/form_fixture.h"

namespace kapto {
namespace {

QPalette HighContrast() {
  QPalette palette;
  for (const auto role :
       {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::AlternateBase,
        QPalette::ToolTipBase, QPalette::Shadow, QPalette::Dark})
    palette.setColor(role, Qt::black);
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                          QPalette::BrightText, QPalette::ToolTipText, QPalette::Light})
    palette.setColor(role, Qt::white);
  palette.setColor(QPalette::Mid, Qt::gray);
  palette.setColor(QPalette::Midlight, Qt::gray);
  palette.setColor(QPalette::PlaceholderText, Qt::lightGray);
  palette.setColor(QPalette::Highlight, Qt::yellow);
  palette.setColor(QPalette::HighlightedText, Qt::black);
  return palette;
}

// What a widget shows: how many pixels are in a colour of their own (not a
// blend of the palette's white, black and yellow: red and green alike, blue
// no more than red), and whether it has white text on a black ground.
struct TShown {
  int coloured = 0;
  bool whiteOnBlack = false;
};

TShown Shown(QWidget& widget) {
  const QImage image = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
  TShown shown;
  int white = 0;
  int black = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (std::abs(c.red() - c.green()) > 8 || c.blue() > c.red() + 8) ++shown.coloured;
      if (c.lightness() > 220) ++white;
      if (c.lightness() < 35) ++black;
    }
  }
  shown.whiteOnBlack = white > 0 && black > image.width() * image.height() / 2;
  return shown;
}

class HighContrast : public FormTest {
 protected:
  HighContrast() : usual_(QApplication::palette()) {
    QApplication::setPalette(::kapto::HighContrast());
  }
  ~HighContrast() override { QApplication::setPalette(usual_); }

 private:
  QPalette usual_;
};

TEST_F(HighContrast, AboutBoxTextsAreWhiteOnBlack) {
  TAboutBox box(nullptr);
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  for (QWidget* part : std::initializer_list<QWidget*>{box.ProductName, box.Version, box.Copyright,
                                                       box.Comments, box.OKButton}) {
    const TShown shown = Shown(*part);
    EXPECT_EQ(shown.coloured, 0) << part->objectName().toStdString();
    EXPECT_TRUE(shown.whiteOnBlack) << part->objectName().toStdString();
  }
}

TEST_F(HighContrast, MainWindowMenusAndStatusLineAreWhiteOnBlack) {
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  // A hint in the status line, as pointing at a command shows one.
  Find("FileExitItem")->showStatusText(&form);
  for (QWidget* part : std::initializer_list<QWidget*>{form.menuBar(), form.statusBar()}) {
    const TShown shown = Shown(*part);
    EXPECT_EQ(shown.coloured, 0) << part->objectName().toStdString();
    EXPECT_TRUE(shown.whiteOnBlack) << part->objectName().toStdString();
  }
  int menus = 0;
  for (const QAction* item : form.menuBar()->actions()) {
    QMenu* menu = item->menu();
    if (menu == nullptr) continue;
    ++menus;
    menu->popup(form.mapToGlobal(QPoint(0, 0)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    // The items' icons are pictures in colour; their texts are what is read.
    EXPECT_TRUE(Shown(*menu).whiteOnBlack) << menu->objectName().toStdString();
    menu->hide();
  }
  EXPECT_GE(menus, 4);
}

}  // namespace
}  // namespace kapto
