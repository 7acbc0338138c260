// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_system_choice.h"

#include <gtest/gtest.h>

#include "platform/graphics/errors.h"

namespace kapto {
namespace {

// Pins down two decisions that take plain strings, so no display server is needed to test them. A
// session counts as Wayland if one of its three hints says so, and an empty display name is no
// hint. A forced capture name gives its grabber, null or empty text gives no choice, and other
// text raises.
TEST(WindowSystemChoiceTest, WaylandWheneverTheSessionIsOne) {
  struct TCase {
    const char* qtPlatform;
    const char* waylandDisplay;
    const char* sessionType;
    bool wayland;
  } cases[] = {
      {"wayland", nullptr, nullptr, true},
      {"wayland-egl", nullptr, nullptr, true},
      // Qt forced onto Xwayland: the X root holds none of the Wayland windows.
      {"xcb", "wayland-0", "wayland", true},
      {"xcb", "/run/user/1000/wayland-1", nullptr, true},
      {"xcb", nullptr, "wayland", true},
      {"xcb", "", "x11", false},
      {"xcb", nullptr, nullptr, false},
      {"xcb", nullptr, "tty", false},
  };
  for (const auto& c : cases) {
    // Null must not be appended to a std::string, so a dash stands for it.
    SCOPED_TRACE(std::string(c.qtPlatform) + " " + (c.waylandDisplay ? c.waylandDisplay : "-") +
                 " " + (c.sessionType ? c.sessionType : "-"));
    EXPECT_EQ(IsWaylandSession(c.qtPlatform, c.waylandDisplay, c.sessionType), c.wayland);
  }
}

TEST(WindowSystemChoiceTest, KaptoCaptureNamesOneGrabberOrIsRefused) {
  EXPECT_EQ(ForcedCapture(nullptr), std::nullopt);
  EXPECT_EQ(ForcedCapture(""), std::nullopt);
  EXPECT_EQ(ForcedCapture("x11"), TCaptureChoice::X11);
  EXPECT_EQ(ForcedCapture("screencopy"), TCaptureChoice::Screencopy);
  EXPECT_EQ(ForcedCapture("kwin"), TCaptureChoice::KWin);
  EXPECT_EQ(ForcedCapture("portal"), TCaptureChoice::Portal);
  // Names match exactly: capitals, a session type or a trailing space are refused, not ignored.
  for (const char* wrong : {"X11", "wayland", "portal "}) {
    SCOPED_TRACE(wrong);
    EXPECT_THROW(ForcedCapture(wrong), EPlatformError);
  }
}

}  // namespace
}  // namespace kapto
