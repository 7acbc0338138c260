// SPDX-License-Identifier: GPL-3.0-or-later
// The shell's handlers on the real main window: creation and placement,
// exit, help, the about box, the default error report, the tray fallback
// and the zoom buttons' states.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include "app/window/about.h"
#include "app/window/tests/form_fixture.h"
#include "app/window/tray_icon.h"

namespace kapto {
namespace {

using ShellTest = FormTest;

// Runs the main window through start, exit, capture, zoom and minimise, and reads back its
// geometry, registry writes, status texts and error reports. Tests that need the start-up handler
// call Loaded before show; most others call a handler through Run, which lets a failure end up in
// form.reports. Positions are compared by the outer frame, which this helper returns. The about
// box is tested both alone and as opened from the window.
QRect Outer(const QWidget& w) {
  return w.frameGeometry();
}

TEST_F(ShellTest, FirstStartUsesTheFormsBoundsAndCreatesTheKeyQuietly) {
  form.Loaded();
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  EXPECT_EQ(Outer(form), QRect(369, 123, 483, 340));
  EXPECT_EQ(form.windowTitle(), "Kapto");
  // The key did not exist before, and creating it must leave no report behind, as the last check
  // confirms.
  EXPECT_TRUE(registry.keyExists);
  EXPECT_FALSE(form.Picture().PicturePresent);
  // The offscreen platform offers no notification area: the status bar
  // says so once the window is on the screen, and nothing is reported.
  QTRY_COMPARE(form.statusBar()->currentMessage(),
               QString("Cannot add the icon to the notification area."));
  EXPECT_TRUE(form.reports.empty());
}

TEST_F(ShellTest, StoredPlacementIsInForceWhenTheWindowFirstShows) {
  registry.keyExists = true;
  // The registry keeps the values as text. Left 15 and Top 20 become the x and y of the rectangle
  // expected below, in the opposite order to this list.
  registry.values = {{"Top", "20"}, {"Left", "15"}, {"Height", "400"}, {"Width", "500"}};
  form.Loaded();
  // FormCreate has run, once, before the window is first shown, so the stored placement applies
  // without a visible jump.
  EXPECT_EQ(form.calls, (std::vector<std::string>{"FormCreate"}));
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  EXPECT_EQ(Outer(form), QRect(15, 20, 500, 400));
}

TEST_F(ShellTest, ExitFromMenuOrTrayClosesAndStoresThePlacement) {
  for (auto exit : {&TSDIAppForm::FileExit1Execute, &TSDIAppForm::Exit1Click}) {
    // Both passes use the same form and registry, so the first exit's values must go before the
    // second is checked.
    registry.written.clear();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.move(40, 30);
    form.Run(exit);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.calls.back(), "FormDestroy");
    const std::vector<std::pair<std::string, std::string>> expected{
        {"Top", "30"}, {"Left", "40"}, {"Height", "340"}, {"Width", "483"}};
    // The list keeps the order of writing, so Top, Left, Height, Width is part of the check. The
    // move to (40, 30) gives Left 40 and Top 30, while the size stays at 483 by 340.
    EXPECT_EQ(registry.written, expected);
  }
}

TEST_F(ShellTest, ExitWhileMaximisedWritesNothing) {
  form.showMaximized();
  ASSERT_TRUE(form.isMaximized());
  form.close();
  EXPECT_TRUE(registry.written.empty());
}

TEST_F(ShellTest, ErrorsReachTheReportWithTheStateTheHandlerReached) {
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  // A failing write: the values before it stay written, the program ends.
  registry.failWriteOf = "Height";
  form.close();
  EXPECT_EQ(form.reports, std::vector<std::string>{"Failed to set data for 'Height'"});
  // Top and Left come before Height, so exactly these two were stored.
  EXPECT_EQ(registry.written.size(), 2U);

  // A failing capture: the window was hidden and is shown again.
  form.reports.clear();
  form.show();
  screen.failReads = true;
  form.Run(&TSDIAppForm::DeskTop1Click);
  // Only the number of reports is fixed here, not the wording.
  ASSERT_EQ(form.reports.size(), 1U);
  EXPECT_TRUE(form.isVisible());
}

TEST_F(ShellTest, HelpOpensTheBookAtGeneral) {
  form.Run(&TSDIAppForm::Help2Click);
  // The help file must be set before the jump to a topic in it.
  EXPECT_EQ(help.calls, (std::vector<std::string>{"file kapto.hlp", "jump general"}));
}

TEST_F(ShellTest, WithoutATrayMinimiseStillMinimises) {
  form.Loaded();
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  // The message shows that adding the tray icon has been tried and has failed; minimising earlier
  // would test an undecided state.
  QTRY_VERIFY(!form.statusBar()->currentMessage().isEmpty());
  EXPECT_FALSE(form.StTrayIcon1().Active());
  form.setWindowState(Qt::WindowMinimized);
  QCoreApplication::processEvents();
  // A second pass handles events that were posted during the first.
  QCoreApplication::processEvents();
  EXPECT_TRUE(form.isVisible()) << "the window must stay reachable";
  form.Run(&TSDIAppForm::Restore1Click);
  EXPECT_FALSE(form.isMinimized());
}

TEST_F(ShellTest, RestoreShowsAHiddenWindow) {
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  form.hide();
  form.Run(&TSDIAppForm::Restore1Click);
  EXPECT_TRUE(form.isVisible());
}

// While a delayed capture counts down on the window's timer, a capture from
// the tray, the menu or the tool bar, and a second start's request to show
// the window, are refused in the status bar, never run inside it; the first
// capture completes.
TEST_F(ShellTest, ADelayedCaptureRefusesTheNextAndCompletes) {
  const QString refused = QString::fromUtf8(kCaptureUnderWay);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  Find("Delay1s")->trigger();
  // The trigger returns while the countdown is still running: the window is already hidden, but
  // there is no picture yet.
  Find("GetDesktop1")->trigger();
  EXPECT_FALSE(form.isVisible());
  for (const char* second : {"GetWindow1", "GetAllScreens1", "DeskTop1", "ToolButton10"}) {
    // Cleared each time, so that every command has to produce its own refusal.
    form.statusBar()->clearMessage();
    Find(second)->trigger();
    EXPECT_EQ(form.statusBar()->currentMessage(), refused) << second;
  }
  form.statusBar()->clearMessage();
  form.Restore1Click();  // a second start of the program asks this
  EXPECT_EQ(form.statusBar()->currentMessage(), refused);
  EXPECT_FALSE(form.isVisible());
  EXPECT_FALSE(form.Picture().PicturePresent);

  // Runs the event loop until the picture arrives; the countdown's timer could not fire without
  // it.
  QTRY_VERIFY(form.Picture().PicturePresent);
  EXPECT_TRUE(form.isVisible());
  // One entry only: the refused commands added no sleep of their own.
  EXPECT_EQ(windows.sleeps, std::vector<unsigned>{2500});
  EXPECT_EQ(form.statusBar()->currentMessage(), refused);
  EXPECT_TRUE(form.reports.empty());
}

TEST_F(ShellTest, ZoomButtonsFollowTheZoomLevel) {
  QAction* zoomIn = Find("ToolButton6");
  QAction* zoomOut = Find("ToolButton7");
  form.Run(&TSDIAppForm::DeskTop1Click);
  ASSERT_TRUE(form.reports.empty());
  EXPECT_TRUE(form.Picture().PicturePresent);
  // Zooming in is allowed for three steps from the start; the button is enabled before each and
  // disabled after the third.
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(zoomIn->isEnabled()) << i;
    form.Run(&TSDIAppForm::ToolButton6Click);
  }
  EXPECT_FALSE(zoomIn->isEnabled());
  EXPECT_FALSE(form.ToolBar1->findChild<QWidget*>("ToolButton6")->isEnabled());
  // Back to the middle first, as three steps out from the upper limit would merely undo the three
  // steps in and never reach the lower limit.
  form.Run(&TSDIAppForm::ToolButton12Click);
  for (int i = 0; i < 3; ++i) form.Run(&TSDIAppForm::ToolButton7Click);
  EXPECT_TRUE(zoomIn->isEnabled());
  EXPECT_FALSE(zoomOut->isEnabled());
  form.Run(&TSDIAppForm::ToolButton12Click);
  EXPECT_TRUE(zoomIn->isEnabled());
  EXPECT_TRUE(zoomOut->isEnabled());
}

TEST_F(ShellTest, CropFollowsTheSelectionWhenTheEditMenuOpens) {
  QAction* crop = Find("Crop1");
  form.Run(&TSDIAppForm::Edit1Click);
  // The fixture has set SelectionComplete to false, so there is nothing to crop.
  EXPECT_FALSE(crop->isEnabled());
}

TEST(AboutBox, LayoutAndOkClosesWithEnter) {
  TAboutBox box(nullptr);
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  EXPECT_EQ(box.windowTitle(), "About");
  EXPECT_EQ(box.size(), QSize(298, 218));
  EXPECT_EQ(box.ProductName->text(), "Kapto");
  EXPECT_TRUE(box.ProductName->font().bold());
  EXPECT_EQ(box.Version->text(), "Version 2.0");
  EXPECT_EQ(box.OKButton->geometry(), QRect(120, 178, 65, 33));
  EXPECT_TRUE(box.OKButton->isDefault());
  EXPECT_EQ(QApplication::focusWidget(), box.OKButton);
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // Allows one pixel, because QRect::center rounds to whole pixels when a side is even.
  EXPECT_LE(std::abs(box.frameGeometry().center().x() - screen.center().x()), 1);
  EXPECT_LE(std::abs(box.frameGeometry().center().y() - screen.center().y()), 1);
  // Return goes to the box, not the button, and works because OK is the default button.
  QTest::keyClick(&box, Qt::Key_Return);
  EXPECT_EQ(box.result(), QDialog::Accepted);
  EXPECT_FALSE(box.isVisible());
}

TEST_F(ShellTest, AboutCommandShowsTheBoxModallyOverTheWindow) {
  form.show();
  QString seen;
  // Must be queued before Run, which does not return until the modal box closes. The timer fires
  // inside the box's own event loop, and the key press there lets Run return.
  QTimer::singleShot(0, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    seen = modal->objectName();
    EXPECT_EQ(modal->parentWidget(), &form);
    QTest::keyClick(modal, Qt::Key_Return);
  });
  form.Run(&TSDIAppForm::HelpAbout1Execute);
  // Also fails if no modal box was open when the timer fired, since seen is then still empty.
  EXPECT_EQ(seen, "AboutBox");
  EXPECT_TRUE(form.reports.empty());
}

}  // namespace
}  // namespace kapto
