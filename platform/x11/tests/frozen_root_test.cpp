// SPDX-License-Identifier: GPL-3.0-or-later
// The screen held still for a region choice, on real X servers: pictures
// are of the moment it froze, whatever the screen shows later; the screen
// shows that moment dimmed meanwhile, and itself again once thawed.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <string>

#include "platform/graphics/errors.h"
#include "platform/x11/tests/test_x_server.h"
#include "platform/x11/x11_window_system.h"

namespace kapto {
namespace {

using test::PictureValue;
using test::RootPixels;
using test::TPixelWindow;
using test::TWindowKind;
using test::TXvfb;
using test::WaitFor;

// Odd sizes, so that rows of 16-bit pixels need padding.
constexpr int Width = 151;
constexpr int Height = 97;

// Whether each of `value`'s channels is `original`'s dimmed as the region
// overlay dims (black at 100/255 over it), give or take one step of the
// channel.
bool Dimmed(std::uint32_t value, std::uint32_t original, const TDeviceFormat& format) {
  for (const std::uint32_t mask : {format.redMask, format.greenMask, format.blueMask}) {
    const int shift = std::countr_zero(mask);
    const int max = static_cast<int>(mask >> shift);
    const int was = static_cast<int>((original & mask) >> shift);
    const int is = static_cast<int>((value & mask) >> shift);
    const int expected = (was * 155 + max / 2) / 255;
    if (is < expected - 1 || is > expected + 1) return false;
  }
  return true;
}

class FrozenScreenTest : public ::testing::TestWithParam<int> {};

TEST_P(FrozenScreenTest, PicturesKeepTheMomentTheScreenShowsItDimmedUntilThawed) {
  const int depth = GetParam();
  TXvfb server(Width, Height, depth);
  TXcbConnection client;
  const std::uint32_t all = (1u << depth) - 1;
  auto pattern = [&](int x, int y) { return (x * 2654435761u ^ y * 40503u) & all; };
  TPixelWindow picture(Rect(0, 0, Width, Height), pattern, TWindowKind::Desktop);
  const TRect whole = Rect(0, 0, Width, Height);

  TX11WindowSystem windows;
  TScreenInstaller installed(windows);
  const TDeviceFormat format = windows.Format();
  // Whether the screen comes to show `expected(value, x, y)` at every pixel.
  auto shows = [&](const auto& expected) {
    return WaitFor([&] {
      const std::vector<std::uint32_t> shown = RootPixels(client.get(), whole);
      for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
          if (!expected(shown[static_cast<std::size_t>(y * Width + x)], x, y)) return false;
      return true;
    });
  };
  windows.FreezeScreen();
  ASSERT_TRUE(shows([&](std::uint32_t v, int x, int y) {
    return Dimmed(v, pattern(x, y), format);
  })) << "the screen does not show the frozen moment dimmed";

  {
    // The screen changes under a new window; the pictures do not.
    const TRect changed = Rect(10, 5, 90, 60);
    TPixelWindow later(
        changed, [&](int, int) { return format.greenMask; }, TWindowKind::Normal);
    ASSERT_TRUE(WaitFor([&] { return RootPixels(client.get(), changed)[0] == format.greenMask; }));
    const TBitmapImage frozen = windows.Grabber().GrabAllScreens();
    ASSERT_EQ(frozen.Width(), Width);
    ASSERT_EQ(frozen.Height(), Height);
    for (int y = 0; y < Height; ++y)
      for (int x = 0; x < Width; ++x)
        ASSERT_EQ(PictureValue(frozen, x, y), pattern(x, y)) << "at " << x << "," << y;
  }

  windows.ThawScreen();
  ASSERT_TRUE(shows([&](std::uint32_t v, int x, int y) { return v == pattern(x, y); }))
      << "the screen is still covered after the thaw";
  // Pictures are live again.
  const TRect changed = Rect(20, 30, 40, 50);
  TPixelWindow later(
      changed, [&](int, int) { return format.blueMask; }, TWindowKind::Normal);
  ASSERT_TRUE(WaitFor([&] { return RootPixels(client.get(), changed)[0] == format.blueMask; }));
  EXPECT_EQ(PictureValue(windows.Grabber().GrabAllScreens(), 20, 30), format.blueMask);
}

INSTANTIATE_TEST_SUITE_P(Depths, FrozenScreenTest, ::testing::Values(24, 16),
                         [](const auto& info) { return "Depth" + std::to_string(info.param); });

}  // namespace
}  // namespace kapto
