// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include <vector>

#include "picture/tests/picture_fixture.h"
#include "platform/graphics/errors.h"

namespace kapto {
namespace {

using CaptureTest = PictureCommandsTest;

TEST_F(CaptureTest, DesktopCaptureHidesPausesCopiesEveryPixelAndShows) {
  commands.DeskTop1Click();
  EXPECT_EQ(form.events, (std::vector<std::string>{"Hide", "ProcessMessages", "Show"}));
  EXPECT_EQ(windows.sleeps, std::vector<unsigned>{2500});
  EXPECT_TRUE(PictureShowsScreen());
  EXPECT_EQ(image.Width(), 101);
  EXPECT_EQ(image.Height(), 40);
  EXPECT_TRUE(commands.PicturePresent);
  EXPECT_EQ(screen.openContexts, 0);
}

TEST_F(CaptureTest, CaptureWhileZoomedShowsNaturalSize) {
  commands.DeskTop1Click();
  commands.ToolButton6Click();
  commands.ToolButton6Click();
  commands.ToolButton6Click();
  commands.DeskTop1Click();
  EXPECT_EQ(ZoomLevel, 0);
  EXPECT_TRUE(zoomIn.Enabled());
  EXPECT_TRUE(zoomOut.Enabled());
  EXPECT_TRUE(image.AutoSize());
  EXPECT_FALSE(image.Stretch());
  EXPECT_EQ(image.Width(), 101);
}

// The window's outer rectangle reaches past the screen's left and bottom
// edges: the picture is the visible part, from its top-left corner.
TEST_F(CaptureTest, WindowCaptureCopiesTheVisiblePartOfTheForegroundWindow) {
  windows.SetForeground(windows.AddWindow(Rect(-10, 20, 30, 60)));
  commands.Window1Click();
  const TBitmapImage& p = Picture();
  ASSERT_EQ(p.Width(), 30);
  ASSERT_EQ(p.Height(), 20);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 30; ++x) ASSERT_EQ(PixelAt(p, x, y), PatternPixel(x, y + 20));
  EXPECT_EQ(screen.openContexts, 0);
}

// Nothing in front after the pause: the report says so, the picture (none
// yet, then a desktop capture) stays as it was, and the window comes back.
TEST_F(CaptureTest, WindowCaptureWithoutForegroundWindowSaysSoAndKeepsThePicture) {
  const auto noWindow = [&] {
    try {
      commands.Window1Click();
    } catch (const EPlatformError& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  EXPECT_EQ(noWindow(), kNoWindowInFront);
  EXPECT_EQ(image.Picture().Graphic(), nullptr);
  EXPECT_FALSE(commands.PicturePresent);
  EXPECT_EQ(form.events.back(), "Show");

  commands.DeskTop1Click();
  commands.ToolButton6Click();
  screen.pixels.Row(0)[0] ^= 0xFF;
  EXPECT_EQ(noWindow(), kNoWindowInFront);
  screen.pixels.Row(0)[0] ^= 0xFF;
  EXPECT_TRUE(PictureShowsScreen());
  EXPECT_EQ(ZoomLevel, 0);
  EXPECT_TRUE(form.visible);
  EXPECT_EQ(screen.openContexts, 0);
}

TEST_F(CaptureTest, CaptureRemovesAShownSelectionFirst) {
  commands.DeskTop1Click();
  Drag(5, 5, 30, 20);
  commands.DeskTop1Click();
  EXPECT_TRUE(PictureShowsScreen());
  commands.Edit1Click();
  EXPECT_FALSE(crop.Enabled());
  EXPECT_FALSE(commands.Dragging);
}

// A failure between getting the context and copying: the context is given
// back, the window shown again and the view reset, and the error goes on.
TEST_F(CaptureTest, FailedCaptureReleasesTheContextShowsTheWindowAndResetsTheView) {
  struct Case {
    const char* name;
    void (TPictureCommands::*command)();
    bool breakScreen;
  };
  const Case cases[] = {
      {"desktop, screen unreadable", &TPictureCommands::DeskTop1Click, true},
      {"window, screen unreadable", &TPictureCommands::Window1Click, true},
      {"window, window gone", &TPictureCommands::Window1Click, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HWND window = windows.AddWindow(Rect(0, 0, 10, 10));
    windows.SetForeground(window);
    if (!c.breakScreen) windows.RemoveWindow(window);
    screen.failReads = c.breakScreen;
    commands.ToolButton7Click();
    EXPECT_THROW((commands.*c.command)(), EPlatformError);
    EXPECT_EQ(screen.openContexts, 0);
    EXPECT_TRUE(form.visible);
    EXPECT_EQ(ZoomLevel, 0);
    EXPECT_TRUE(zoomOut.Enabled());
    EXPECT_FALSE(commands.PicturePresent);
  }
}

}  // namespace
}  // namespace kapto
