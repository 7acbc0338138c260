// SPDX-License-Identifier: GPL-3.0-or-later
// Which visual the program's windows are drawn in, from a screen's list.
#include "platform/x11/window_visual.h"

#include <gtest/gtest.h>

namespace kapto {
namespace {

// Hands made-up lists of visuals to WindowVisual and compares the id it picks, so no X server is
// needed. Each case names the root's visual as well, and an expected nullopt means that no visual
// in the list will do.
constexpr std::uint8_t kPseudoColor = XCB_VISUAL_CLASS_PSEUDO_COLOR;
constexpr std::uint8_t kTrueColor = XCB_VISUAL_CLASS_TRUE_COLOR;
constexpr std::uint8_t kDirectColor = XCB_VISUAL_CLASS_DIRECT_COLOR;
constexpr std::uint8_t kGrayScale = XCB_VISUAL_CLASS_GRAY_SCALE;

// The visuals of an 8-bit Xvfb: PseudoColor by default, 3-3-2 true colour
// and grey beside it, nothing deeper.
const TVisual kPseudo8{0x21, kPseudoColor, 8, 8, 0, 0, 0};
// The masks give red 3 bits, green 3 and blue 2, which makes the depth of 8.
const TVisual kTrue332{0x22, kTrueColor, 8, 8, 0xE0, 0x1C, 0x03};
const TVisual kGray8{0x23, kGrayScale, 8, 8, 0, 0, 0};
const TVisual kTrue24{0x30, kTrueColor, 24, 32, 0xFF0000, 0xFF00, 0xFF};
const TVisual kBgr24{0x31, kTrueColor, 24, 32, 0xFF, 0xFF00, 0xFF0000};
const TVisual kArgb32{0x32, kTrueColor, 32, 32, 0xFF0000, 0xFF00, 0xFF};
const TVisual kTrue565{0x33, kTrueColor, 16, 16, 0xF800, 0x7E0, 0x1F};
const TVisual kTrue555{0x34, kTrueColor, 15, 16, 0x7C00, 0x3E0, 0x1F};
// Has the depth, pixel size and masks of kTrue24, so only the class can rule it out.
const TVisual kDirect24{0x35, kDirectColor, 24, 32, 0xFF0000, 0xFF00, 0xFF};
// Differs from kTrue24 in taking 24 bits for a pixel instead of 32.
const TVisual kPacked24{0x36, kTrueColor, 24, 24, 0xFF0000, 0xFF00, 0xFF};

TEST(WindowVisualTest, TheRootWhereItCanBeDrawnElseTheDeepestTrueColourElseNone) {
  struct Case {
    const char* name;
    std::vector<TVisual> visuals;
    xcb_visualid_t root;
    std::optional<xcb_visualid_t> expected;
  };
  // Depth 24 wins over 32 when both are listed, even with kArgb32 earlier in the list; without a
  // 24-bit visual, 32 wins over 16.
  const Case cases[] = {
      {"24-bit screen", {kTrue24, kArgb32}, kTrue24.id, kTrue24.id},
      {"blue first", {kBgr24}, kBgr24.id, kBgr24.id},
      {"16-bit screen", {kTrue565}, kTrue565.id, kTrue565.id},
      {"15-bit screen", {kTrue555}, kTrue555.id, kTrue555.id},
      {"8-bit Xvfb: only 8-bit visuals", {kPseudo8, kTrue332, kGray8}, kPseudo8.id, std::nullopt},
      {"8-bit default beside a 24-bit one",
       {kPseudo8, kTrue332, kArgb32, kTrue565, kTrue24},
       kPseudo8.id,
       kTrue24.id},
      {"8-bit default beside 32 and 16 bits",
       {kPseudo8, kTrue565, kArgb32},
       kPseudo8.id,
       kArgb32.id},
      {"a colormap of its own is not true colour",
       {kPseudo8, kDirect24},
       kPseudo8.id,
       std::nullopt},
      {"three bytes a pixel", {kPacked24}, kPacked24.id, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WindowVisual(c.visuals, c.root), c.expected);
  }
}

}  // namespace
}  // namespace kapto
