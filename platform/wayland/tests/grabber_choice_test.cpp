// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wayland/grabber_choice.h"

#include <gtest/gtest.h>

namespace kapto {
namespace {

// Compares the grabbers PlanGrabbers picks with tables of offered services, first when it chooses
// freely and then when one kind is forced. A plan names the grabber for the screen first and the
// one for the active window second; the two differ where a service can take the screen but cannot
// tell which window is active.
TEST(GrabberChoiceTest, ScreencopyThenKWinThenPortal) {
  using K = TGrabberKind;
  // The flags of `offered` follow the order screencopy, sway, KWin, portal; an empty list leaves
  // them all false.
  struct TCase {
    const char* desktop;
    TCaptureServices offered;
    TGrabberPlan plan;
  } cases[] = {
      {"sway", {true, true, false, true}, {K::Screencopy, K::Screencopy}},
      {"another wlroots compositor: its picker for the window",
       {true, false, false, true},
       {K::Screencopy, K::Portal}},
      {"wlroots without a portal: no window capture",
       {true, false, false, false},
       {K::Screencopy, K::None}},
      {"KDE Plasma, whose portal is there too", {false, false, true, true}, {K::KWin, K::KWin}},
      {"GNOME", {false, false, false, true}, {K::Portal, K::Portal}},
      {"nothing at all", {}, {K::None, K::None}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.desktop);
    EXPECT_EQ(PlanGrabbers(c.offered), c.plan);
  }
}

// A forced kind has no fallback: KWin forced on GNOME gives None twice, although the portal is
// offered there.
TEST(GrabberChoiceTest, AForcedServiceAloneOrNone) {
  using K = TGrabberKind;
  const TCaptureServices sway{true, true, false, true};
  const TCaptureServices wlroots{true, false, false, true};
  const TCaptureServices gnome{false, false, false, true};
  struct TCase {
    const char* what;
    TCaptureServices offered;
    K forced;
    TGrabberPlan plan;
  } cases[] = {
      {"the portal on sway, window too", sway, K::Portal, {K::Portal, K::Portal}},
      {"screencopy on sway", sway, K::Screencopy, {K::Screencopy, K::Screencopy}},
      {"screencopy without sway names no window", wlroots, K::Screencopy, {K::Screencopy, K::None}},
      {"KWin where it is not", gnome, K::KWin, {K::None, K::None}},
      {"screencopy where it is not", gnome, K::Screencopy, {K::None, K::None}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(PlanGrabbers(c.offered, c.forced), c.plan);
  }
}

}  // namespace
}  // namespace kapto
