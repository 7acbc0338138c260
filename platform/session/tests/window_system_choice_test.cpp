// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/session/window_system_choice.h"

#include <gtest/gtest.h>

#include "platform/graphics/errors.h"

namespace kapto {
namespace {

// Pins down how the session's environment and a forced capture name lead to a backend. The tables
// pass the values in as arguments, so no case depends on the desktop the tests run on. The first
// test covers session detection, the second the reading of the forced name, and the third the plan
// that joins both.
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
    // The trace shows null as "-", since a std::string cannot be built from a null pointer; an
    // empty value still shows as empty, which keeps the two cases apart.
    SCOPED_TRACE(std::string(c.qtPlatform) + " " + (c.waylandDisplay ? c.waylandDisplay : "-") +
                 " " + (c.sessionType ? c.sessionType : "-"));
    EXPECT_EQ(IsWaylandSession(c.qtPlatform, c.waylandDisplay, c.sessionType), c.wayland);
  }
}

TEST(WindowSystemChoiceTest, KaptoCaptureNamesOneGrabberOrIsRefused) {
  // Null and empty both mean that nothing is forced, which is different from an unknown name: that
  // raises.
  EXPECT_EQ(ForcedCapture(nullptr), std::nullopt);
  EXPECT_EQ(ForcedCapture(""), std::nullopt);
  EXPECT_EQ(ForcedCapture("x11"), TCaptureChoice::X11);
  EXPECT_EQ(ForcedCapture("screencopy"), TCaptureChoice::Screencopy);
  EXPECT_EQ(ForcedCapture("kwin"), TCaptureChoice::KWin);
  EXPECT_EQ(ForcedCapture("portal"), TCaptureChoice::Portal);
  // Names must match exactly: a capital letter, the name of a window system instead of a grabber,
  // or a trailing space is enough to be refused.
  for (const char* wrong : {"X11", "wayland", "portal "}) {
    SCOPED_TRACE(wrong);
    EXPECT_THROW(ForcedCapture(wrong), EPlatformError);
  }
}

TEST(WindowSystemChoiceTest, PlanFollowsTheSessionUnlessKaptoCaptureSaysOtherwise) {
  using enum TBackend;
  struct TCase {
    const char* qtPlatform;
    const char* waylandDisplay;
    const char* sessionType;
    const char* forced;
    TBackendPlan plan;
  } cases[] = {
      {"xcb", nullptr, "x11", nullptr, {X11, std::nullopt}},
      {"wayland", "wayland-0", "wayland", nullptr, {Wayland, std::nullopt}},
      {"xcb", "wayland-0", "wayland", "", {Wayland, std::nullopt}},
      // The override wins over the session either way.
      {"xcb", "wayland-0", "wayland", "x11", {X11, TCaptureChoice::X11}},
      {"xcb", nullptr, "x11", "screencopy", {Wayland, TCaptureChoice::Screencopy}},
      {"xcb", nullptr, nullptr, "kwin", {Wayland, TCaptureChoice::KWin}},
      {"wayland", nullptr, nullptr, "portal", {Wayland, TCaptureChoice::Portal}},
  };
  // The plan carries the forced grabber along with the backend: "kwin" outside a Wayland session
  // gives Wayland with KWin, while an empty name leaves the grabber open.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.qtPlatform) + " " + (c.waylandDisplay ? c.waylandDisplay : "-") +
                 " " + (c.sessionType ? c.sessionType : "-") + " " + (c.forced ? c.forced : "-"));
    EXPECT_EQ(PlanBackend({c.qtPlatform, c.waylandDisplay, c.sessionType, c.forced}), c.plan);
  }
  // An unknown name stops the plan instead of falling back to what the session suggests.
  EXPECT_THROW(PlanBackend({"xcb", nullptr, nullptr, "grim"}), EPlatformError);
}

}  // namespace
}  // namespace kapto
