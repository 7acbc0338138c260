// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wayland/sway_tree.h"

#include <gtest/gtest.h>

#include "platform/graphics/errors.h"

namespace kapto {
namespace {

// A tree of one output at `outputX` (1024x768) holding `windows` (JSON
// objects) on its workspace, tiled in `layout` or floating.
std::string Tree(const std::string& windows, const std::string& floating = "",
                 const std::string& layout = "splith", int outputX = 0) {
  // The __i3 output comes first, with an empty rect and no windows, so a search has to go past it
  // to reach HEADLESS-2. outputX moves the output and its workspace only; callers give window
  // rects already in the coordinates of the whole layout.
  const std::string x = std::to_string(outputX);
  return R"({"type":"root","rect":{"x":0,"y":0,"width":2048,"height":768},"nodes":[
    {"type":"output","name":"__i3","rect":{"x":0,"y":0,"width":0,"height":0},"nodes":[]},
    {"type":"output","name":"HEADLESS-2","rect":{"x":)" +
         x +
         R"(,"y":0,"width":1024,"height":768},"nodes":[
      {"type":"workspace","name":"1","layout":")" +
         layout + R"(","rect":{"x":)" + x + R"(,"y":0,"width":1024,"height":768},
       "nodes":[)" +
         windows + R"(],"floating_nodes":[)" + floating + "]}]}]}";
}

// The deco_rect always starts at 5,9, which matches no expected frame, so code that took it for a
// position would fail the cases; only its height varies usefully. The text has to begin with the
// opening brace and hold "visible":true in this spelling, as later tests edit it in place.
std::string Window(const std::string& type, int x, int y, int w, int h, int decoHeight,
                   bool focused, int pid = 7) {
  return R"({"type":")" + type + R"(","focused":)" + (focused ? "true" : "false") +
         R"(,"visible":true,"pid":)" + std::to_string(pid) + R"(,"rect":{"x":)" +
         std::to_string(x) + R"(,"y":)" + std::to_string(y) + R"(,"width":)" + std::to_string(w) +
         R"(,"height":)" + std::to_string(h) + R"(},"deco_rect":{"x":5,"y":9,"width":)" +
         std::to_string(w) + R"(,"height":)" + std::to_string(decoHeight) + "},\"nodes\":[]}";
}

struct TFrameCase {
  const char* what;
  std::string tree;
  std::optional<TRect> frame;  // in the output's own pixels
};

TEST(SwayTreeTest, FocusedWindowFrame) {
  // It stands before the focused window in the tree, so taking the first window found would give
  // the wrong frame.
  const std::string other = Window("con", 0, 0, 512, 768, 0, false);
  // The floating case shows the sum: y 75 less a 25 high title gives top 50, and 75 + 202 gives
  // bottom 277. Stacked, two siblings put two titles above y 50, so the top is 0 although the
  // other window's own deco height is 0. On the second output x 1064 becomes 1064 - 1024 = 40.
  // Partly off, the right edge 900 + 300 = 1200 is cut to 1024 and the bottom 900 to 768.
  const TFrameCase cases[] = {
      {"tiled alone: rect holds the title bar", Tree(Window("con", 0, 0, 1024, 768, 0, true)),
       Rect(0, 0, 1024, 768)},
      {"tiled beside another: the title bar above rect; deco_rect's x and y are not the layout's",
       Tree(other + "," + Window("con", 512, 25, 512, 743, 25, true)), Rect(512, 0, 1024, 768)},
      {"floating", Tree("", Window("floating_con", 40, 75, 304, 202, 25, true)),
       Rect(40, 50, 344, 277)},
      {"stacked: every sibling's title above the focused one's",
       Tree(other + "," + Window("con", 0, 50, 1024, 718, 25, true), "", "stacked"),
       Rect(0, 0, 1024, 768)},
      {"on a second output: in that output's pixels",
       Tree("", Window("floating_con", 1064, 75, 304, 202, 25, true), "splith", 1024),
       Rect(40, 50, 344, 277)},
      {"partly off the output: cut to it",
       Tree("", Window("floating_con", 900, 700, 300, 200, 25, true)), Rect(900, 675, 1024, 768)},
      {"wholly off the output: none",
       Tree("", Window("floating_con", 1100, 100, 300, 200, 25, true)), std::nullopt},
      {"no window has the focus", Tree(Window("con", 0, 0, 1024, 768, 0, false)), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<TWindowFrame> frame = FocusedFrame(c.tree);
    // A mismatch ends the test here, so below this line both frames exist or neither does, and
    // neither is read when empty.
    ASSERT_EQ(frame.has_value(), c.frame.has_value());
    if (!frame) continue;
    EXPECT_EQ(frame->output, "HEADLESS-2");
    EXPECT_EQ(frame->area, *c.frame);
  }
}

// The focus flag sits on the workspace itself, as when it holds no windows, so the flag alone must
// not be taken for a window.
TEST(SwayTreeTest, FocusedWorkspaceIsNoWindow) {
  const std::string tree = R"({"type":"root","nodes":[{"type":"output","name":"A","nodes":[
      {"type":"workspace","focused":true,"nodes":[]}]}]})";
  EXPECT_FALSE(FocusedFrame(tree).has_value());
}

TEST(SwayTreeTest, ShowsWindowOfAProcessOnlyWhileVisible) {
  const std::string shown = Tree(Window("con", 0, 0, 1024, 768, 0, true, 41));
  EXPECT_TRUE(ShowsWindowOf(shown, 41));
  EXPECT_FALSE(ShowsWindowOf(shown, 42));
  std::string hidden = shown;
  // 14 is the length of "visible":true with its quotes. Only the window carries that key in this
  // tree, so the first match is the right one, and the process id still matches afterwards.
  hidden.replace(hidden.find("\"visible\":true"), 14, "\"visible\":false");
  EXPECT_FALSE(ShowsWindowOf(hidden, 41));
}

// The window a capture sets aside in sway's scratchpad: only a floating one
// of the process, and only while it is on the screen.
TEST(SwayTreeTest, TheShownFloatingWindowOfAProcess) {
  // Adds the id as the first member, just after the opening brace. The window is taken by value,
  // so the edits never reach the caller's string.
  const auto with = [](int id, std::string window, bool visible = true) {
    window.insert(1, "\"id\":" + std::to_string(id) + ",");
    if (!visible) window.replace(window.find("\"visible\":true"), 14, "\"visible\":false");
    return window;
  };
  const std::string tiled = with(12, Window("con", 0, 0, 500, 768, 0, false, 41));
  const std::string floating = with(13, Window("floating_con", 9, 9, 200, 100, 20, true, 41));
  const std::string other = with(14, Window("floating_con", 9, 9, 200, 100, 20, false, 42));
  // Same id and process as the floating window above, so an answer of 13 in the last case would
  // mean that visibility was ignored.
  const std::string away = with(13, Window("floating_con", 9, 9, 200, 100, 20, false, 41), false);
  const struct {
    const char* what;
    std::string tree;
    std::optional<long long> window;
  } cases[] = {
      {"tiled only", Tree(tiled), std::nullopt},
      {"floating beside a tiled one", Tree(tiled, floating), 13},
      {"another process's", Tree(tiled, other), std::nullopt},
      {"in the scratchpad already", Tree(tiled, away), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ShownFloatingWindowOf(c.tree, 41), c.window);
  }
}

// Text that cannot be parsed has to raise, since an empty result already means that no window has
// the focus.
TEST(SwayTreeTest, AnAnswerThatIsNoTreeRaises) {
  EXPECT_THROW(FocusedFrame("[1, 2"), EPlatformError);
  EXPECT_THROW(FocusedFrame(""), EPlatformError);
}

}  // namespace
}  // namespace kapto
