// SPDX-License-Identifier: GPL-3.0-or-later
// All Screens, Screen, Region and the delay: the capture frame around a
// grabber's pictures. The grabber is a double that hands out pictures of
// the memory screen and notes what it was asked.
#include <functional>
#include <optional>
#include <string>
#include <utility>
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

// The delay runs on the form's timer: the command returns with the window
// hidden and the first second said, and each second goes on from the timer.
TEST_F(CaptureModesTest, TheDelayFollowsThePauseCountedDownSecondBySecond) {
  std::vector<int> counted;
  commands.OnCountdown = [&](int left) { counted.push_back(left); };
  commands.CaptureDelaySeconds = 3;
  commands.DeskTop1Click();
  EXPECT_EQ(windows.sleeps, std::vector<unsigned>{2500});
  EXPECT_EQ(counted, std::vector<int>{3});
  EXPECT_FALSE(form.visible);
  EXPECT_TRUE(commands.Capturing());
  while (form.RunTimers()) {
  }
  EXPECT_EQ(form.timers, (std::vector<unsigned>{1000, 1000, 1000}));
  EXPECT_EQ(counted, (std::vector<int>{3, 2, 1, 0}));
  EXPECT_EQ(form.events, (std::vector<std::string>{"Hide", "ProcessMessages", "Show"}));
  EXPECT_TRUE(PictureShowsScreen());
  EXPECT_FALSE(commands.Capturing());
}

// Every capture asked for while one counts down is refused and said, with
// nothing of its own done (no hiding, pause or grab); the first one takes
// its picture, says the refusal again once the window is back, and the
// next capture runs.
TEST_F(CaptureModesTest, ACaptureAskedForDuringTheDelayIsRefusedAndTheFirstCompletes) {
  const std::pair<const char*, std::function<void()>> seconds[] = {
      {"desktop", [&] { commands.DeskTop1Click(); }},
      {"window", [&] { commands.Window1Click(); }},
      {"all screens", [&] { commands.AllScreens1Click(); }},
      {"a screen", [&] { commands.ScreenClick("RIGHT"); }},
      {"region", [&] { commands.Region1Click(); }},
  };
  commands.CaptureDelaySeconds = 10;
  bool taken = false;
  commands.DeskTop1Click([&] { taken = true; });
  for (const auto& [name, second] : seconds) {
    SCOPED_TRACE(name);
    form.status.clear();
    second();
    EXPECT_EQ(form.status, std::vector<std::string>{kCaptureUnderWay});
    form.RunTimers();  // the first one's countdown goes on between them
  }
  EXPECT_FALSE(taken);
  while (form.RunTimers()) {
  }
  EXPECT_EQ(form.events, (std::vector<std::string>{"Hide", "ProcessMessages", "Show"}));
  EXPECT_EQ(windows.sleeps, std::vector<unsigned>{2500});
  EXPECT_TRUE(grabber.asked.empty());
  EXPECT_EQ(shownDesktop, 0);
  EXPECT_TRUE(taken);
  EXPECT_TRUE(PictureShowsScreen());
  EXPECT_EQ(form.status.back(), kCaptureUnderWay);

  commands.CaptureDelaySeconds = 0;
  form.status.clear();
  commands.ScreenClick("RIGHT");
  EXPECT_TRUE(PictureIs(Rect(50, 0, 101, 40)));
  EXPECT_TRUE(form.status.empty());
}

// The region is chosen on a window of its own, whose event loop can bring a
// capture from the tray: it is refused, and the region is still taken.
TEST_F(CaptureModesTest, ACaptureAskedForWhileTheRegionIsChosenIsRefused) {
  commands.SetCaptureSource(grabber, [&](const TBitmapImage&, const std::vector<TScreenArea>&) {
    commands.AllScreens1Click();
    return std::optional<TRect>(Rect(7, 3, 60, 31));
  });
  commands.Region1Click();
  EXPECT_EQ(form.status.back(), kCaptureUnderWay);
  EXPECT_TRUE(PictureIs(Rect(7, 3, 60, 31)));
  EXPECT_EQ(windows.sleeps, std::vector<unsigned>{2500});
}

// A delayed capture that fails ends like a direct one: the window back,
// the error on its way, and the next capture free to run.
TEST_F(CaptureModesTest, ADelayedCaptureThatFailsEndsTheCapture) {
  std::vector<std::string> reported;
  commands.RunStep = [&](const std::function<void()>& step) {
    try {
      step();
    } catch (const EPlatformError& e) {
      reported.push_back(e.what());
    }
  };
  commands.CaptureDelaySeconds = 1;
  commands.Window1Click();
  form.RunTimers();
  EXPECT_EQ(reported, std::vector<std::string>{kNoWindowInFront});
  EXPECT_TRUE(form.visible);
  EXPECT_FALSE(commands.Capturing());
  commands.CaptureDelaySeconds = 0;
  commands.DeskTop1Click();
  EXPECT_TRUE(PictureShowsScreen());
}

}  // namespace
}  // namespace kapto
