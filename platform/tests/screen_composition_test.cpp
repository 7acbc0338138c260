// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/screen_composition.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace kapto {
namespace {

// A screen picture whose every pixel is its own: `tag` in the high byte,
// then its row and column.
TBitmapImage Tagged(int width, int height, std::uint32_t tag) {
  TBitmapImage image(width, height, TDeviceFormat::TrueColor32(), TBitmapHandleType::bmDDB);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Row and column get eight bits each, so pixels stay distinct only in pictures up to 256 by
      // 256. The tests use tags from 1 up, so that even the pixel at 0,0 differs from black.
      const std::uint32_t v = tag << 16 | static_cast<std::uint32_t>(y) << 8 | x;
      std::memcpy(image.Row(y) + 4 * x, &v, 4);
    }
  return image;
}

std::uint32_t At(const TBitmapImage& image, int x, int y) {
  std::uint32_t v;
  std::memcpy(&v, image.Row(y) + 4 * x, 4);
  return v;
}

// Repeats the formula of Tagged, so that an expected value needs no picture: Pixel(2, 1, 0) is
// 0x020001. A change to one must be made to the other.
std::uint32_t Pixel(std::uint32_t tag, int x, int y) {
  return tag << 16 | static_cast<std::uint32_t>(y) << 8 | x;
}

TScreenArea Screen(const char* name, TRect layout, double scale = 1) {
  return {name, layout, scale, false};
}

// What each composed pixel must be: a screen's pixel or black (0).
using TExpected = std::uint32_t (*)(int x, int y);

// Each case gives the screens, the size of the composed picture and a function for the value of
// each pixel. In the 2x2 case, screen A covers 0 to 2 in its own pixels but fills 0 to 4 once
// enlarged, which is where B begins; the composed pixel 3,1 is then A's pixel 1,0.
TEST(ScreenCompositionTest, EveryScreenWhereTheLayoutPutsIt) {
  struct TCase {
    const char* what;
    std::vector<TScreenPicture> screens;
    int width, height;
    TExpected expected;
  } cases[] = {
      {"side by side, same scale",
       {{Screen("A", Rect(0, 0, 3, 2)), Tagged(3, 2, 1)},
        {Screen("B", Rect(3, 0, 5, 3)), Tagged(2, 3, 2)}},
       5,
       3,
       [](int x, int y) {
         // A is one row shorter than B, so row 2 below it stays black.
         if (x < 3) return y < 2 ? Pixel(1, x, y) : 0u;
         return Pixel(2, x - 3, y);
       }},
      {"a gap and an origin off zero: the box around them, black between",
       {{Screen("A", Rect(10, 5, 12, 7)), Tagged(2, 2, 1)},
        {Screen("B", Rect(13, 8, 14, 9)), Tagged(1, 1, 2)}},
       4,
       4,
       [](int x, int y) {
         if (x < 2 && y < 2) return Pixel(1, x, y);
         // The box starts at 10,5, so B at 13,8 lands on 3,3.
         if (x == 3 && y == 3) return Pixel(2, 0, 0);
         return 0u;
       }},
      {"scale 1 beside scale 2: every pixel of the first becomes 2x2",
       {{Screen("A", Rect(0, 0, 2, 2), 1), Tagged(2, 2, 1)},
        {Screen("B", Rect(4, 0, 8, 4), 2), Tagged(4, 4, 2)}},
       8,
       4,
       [](int x, int y) { return x < 4 ? Pixel(1, x / 2, y / 2) : Pixel(2, x - 4, y); }},
      {"scale 1 beside 1.5: no whole factor fits, the screen stays as it is",
       {{Screen("A", Rect(0, 0, 2, 2), 1), Tagged(2, 2, 1)},
        {Screen("B", Rect(3, 0, 6, 3), 1.5), Tagged(3, 3, 2)}},
       6,
       3,
       [](int x, int y) {
         // B keeps its layout position at 3, which leaves column 2 black, as is row 2 under A.
         if (x >= 3) return Pixel(2, x - 3, y);
         return x < 2 && y < 2 ? Pixel(1, x, y) : 0u;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TBitmapImage composed = ComposeScreens(c.screens);
    // The size is asserted before the loop, because At does no bounds check and would read outside
    // a smaller picture.
    ASSERT_EQ(composed.Width(), c.width);
    ASSERT_EQ(composed.Height(), c.height);
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x)
        ASSERT_EQ(At(composed, x, y), c.expected(x, y)) << "at " << x << "," << y;
  }
}

TEST(ScreenCompositionTest, CutAreaIsBlackOutsideThePicture) {
  const TBitmapImage picture = Tagged(4, 3, 1);
  const TBitmapImage cut = CutArea(picture, Rect(2, -1, 6, 2));
  ASSERT_EQ(cut.Width(), 4);
  ASSERT_EQ(cut.Height(), 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) {
      const int px = x + 2, py = y - 1;
      // Two tests are enough: px starts at 2 and py ends at 1, so the left and bottom edges are
      // never crossed. The top row and the two right columns must be black.
      const bool inside = px < 4 && py >= 0;
      EXPECT_EQ(At(cut, x, y), inside ? Pixel(1, px, py) : 0u) << x << "," << y;
    }
}

TEST(ScreenCompositionTest, PrimaryAndNamedScreens) {
  std::vector<TScreenArea> screens = {Screen("A", Rect(0, 0, 1, 1)), Screen("B", Rect(1, 0, 2, 1))};
  EXPECT_EQ(PrimaryOf(screens).name, "A");  // none says so: the first
  screens[1].primary = true;
  EXPECT_EQ(PrimaryOf(screens).name, "B");
  // Compares addresses: the result points into the caller's vector, so it is valid only as long as
  // that element stays in place.
  EXPECT_EQ(ScreenNamed(screens, "B"), &screens[1]);
  EXPECT_EQ(ScreenNamed(screens, "C"), nullptr);
  EXPECT_THROW(PrimaryOf({}), EPlatformError);
}

}  // namespace
}  // namespace kapto
