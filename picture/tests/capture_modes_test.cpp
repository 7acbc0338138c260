// SPDX-License-Identifier: GPL-3.0-or-later
// All Screens, Screen, Region and the delay: the capture frame around a
// grabber's pictures. The grabber is a double that hands out pictures of
// the memory screen and notes what it was asked.
#include <optional>
#include <string>
#include <vector>

#include "picture/tests/picture_fixture.h"
#include "platform/graphics/errors.h"
#include "platform/screen_composition.h"

namespace kapto {
namespace {

// Two screens side by side on the memory screen: LEFT (primary) and RIGHT.
class TSplitScreenGrabber final : public TScreenGrabber {
 public:
  explicit TSplitScreenGrabber(const TBitmapImage& pixels) : pixels_(pixels) {}

  std::vector<TScreenArea> Screens() override {
    const int half = pixels_.Width() / 2;
    return {{"LEFT", Rect(0, 0, half, pixels_.Height()), 1, true},
            {"RIGHT", Rect(half, 0, pixels_.Width(), pixels_.Height()), 1, false}};
  }
  TBitmapImage GrabScreen(const TScreenArea& screen) override {
    asked.push_back(screen.name);
    return CutArea(pixels_, screen.layout);
  }
  TBitmapImage GrabActiveWindow(const TScreenArea&) override { return {}; }
  TCaptureAbilities Abilities() const override { return {}; }

  std::vector<std::string> asked;

 private:
  const TBitmapImage& pixels_;
};

class CaptureModesTest : public PictureCommandsTest {
 protected:
  CaptureModesTest() {
    commands.SetCaptureSource(
        grabber, [this](const TBitmapImage& desktop, const std::vector<TScreenArea>& screens) {
          shownDesktop = desktop.Width() * 1000 + desktop.Height();
          shownScreens = screens;
          return chosen;
        });
  }

  // Whether the picture is `area` of the memory screen.
  bool PictureIs(const TRect& area) {
    const TBitmapImage& p = Picture();
    if (p.Width() != area.Width() || p.Height() != area.Height()) return false;
    for (int y = 0; y < p.Height(); ++y)
      for (int x = 0; x < p.Width(); ++x)
        if (PixelAt(p, x, y) != PatternPixel(area.left + x, area.top + y)) return false;
    return true;
  }

  TSplitScreenGrabber grabber{screen.pixels};
  std::optional<TRect> chosen;
  int shownDesktop = 0;
  std::vector<TScreenArea> shownScreens;
};

TEST_F(CaptureModesTest, AllScreensAndOneScreenInTheDesktopCapturesFrame) {
  commands.AllScreens1Click();
  EXPECT_TRUE(PictureIs(Rect(0, 0, 101, 40)));
  EXPECT_EQ(form.events, (std::vector<std::string>{"Hide", "ProcessMessages", "Show"}));
  EXPECT_EQ(windows.sleeps, std::vector<unsigned>{2500});
  EXPECT_TRUE(commands.PicturePresent);

  commands.ScreenClick("RIGHT");
  EXPECT_TRUE(PictureIs(Rect(50, 0, 101, 40)));
  EXPECT_EQ(grabber.asked.back(), "RIGHT");
}

TEST_F(CaptureModesTest, AScreenGoneMeanwhileIsReportedAndTheWindowComesBack) {
  commands.DeskTop1Click();
  EXPECT_THROW(commands.ScreenClick("GONE"), EPlatformError);
  EXPECT_EQ(form.events.back(), "Show");
  EXPECT_TRUE(PictureShowsScreen());  // the picture as it was
}

TEST_F(CaptureModesTest, RegionIsCutFromTheOnePictureOfEveryScreen) {
  chosen = Rect(7, 3, 60, 31);
  commands.Region1Click();
  EXPECT_TRUE(PictureIs(Rect(7, 3, 60, 31)));
  EXPECT_EQ(shownDesktop, 101 * 1000 + 40);
  ASSERT_EQ(shownScreens.size(), 2U);
  EXPECT_EQ(shownScreens[1].layout, Rect(50, 0, 101, 40));
}

TEST_F(CaptureModesTest, ACancelledRegionLeavesThePictureAsItWas) {
  commands.DeskTop1Click();
  chosen = std::nullopt;
  commands.Region1Click();
  EXPECT_TRUE(PictureShowsScreen());
  EXPECT_EQ(form.events.back(), "Show");
}

TEST_F(CaptureModesTest, TheDelayFollowsThePauseCountedDownSecondBySecond) {
  std::vector<int> counted;
  commands.OnCountdown = [&](int left) { counted.push_back(left); };
  commands.CaptureDelaySeconds = 3;
  commands.DeskTop1Click();
  EXPECT_EQ(windows.sleeps, (std::vector<unsigned>{2500, 1000, 1000, 1000}));
  EXPECT_EQ(counted, (std::vector<int>{3, 2, 1, 0}));
  EXPECT_TRUE(PictureShowsScreen());
}

}  // namespace
}  // namespace kapto
