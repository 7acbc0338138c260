// SPDX-License-Identifier: GPL-3.0-or-later
// The window in front on an X server without a window manager: nobody keeps
// _NET_ACTIVE_WINDOW there, so the input focus decides, and a focus on the
// root (or PointerRoot) means the window under the pointer.
#include <gtest/gtest.h>

#include "platform/x11/tests/test_x_server.h"
#include "platform/x11/x11_window_system.h"

namespace kapto {
namespace {

using test::TPixelWindow;
using test::TWindowKind;
using test::TXvfb;

// One window on the left half of the screen; the right half is bare root.
class ForegroundWithoutWindowManagerTest : public ::testing::Test {
 protected:
  TXvfb server{400, 300, 24};
  TPixelWindow window{Rect(20, 30, 180, 200), [](int, int) { return 0x3070B0u; },
                      TWindowKind::Normal, "Target"};
  TX11WindowSystem windows;
};

TEST_F(ForegroundWithoutWindowManagerTest, FocusOrElseThePointerNamesTheWindowInFront) {
  xcb_connection_t* c = window.Connection();
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  // A window inside the target: the focus may sit on a client's inner window.
  const xcb_window_t inner = xcb_generate_id(c);
  xcb_create_window(c, XCB_COPY_FROM_PARENT, inner, window.Id(), 10, 10, 50, 50, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
  xcb_map_window(c, inner);

  struct Case {
    const char* name;
    xcb_window_t focus;
    int pointerX;
    HWND expected;
  };
  const Case cases[] = {
      {"focus on the window, pointer on the root", window.Id(), 300, window.Id()},
      {"focus on an inner window: its top level", inner, 300, window.Id()},
      {"focus on the root, pointer on the window", root, 100, window.Id()},
      {"PointerRoot, pointer on the window", XCB_INPUT_FOCUS_POINTER_ROOT, 100, window.Id()},
      {"focus on the root, pointer on the root", root, 300, 0},
      {"PointerRoot, pointer on the root", XCB_INPUT_FOCUS_POINTER_ROOT, 300, 0},
      {"no focus at all, pointer on the window", XCB_NONE, 100, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    xcb_warp_pointer(c, XCB_NONE, root, 0, 0, 0, 0, static_cast<std::int16_t>(k.pointerX), 100);
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, k.focus, XCB_CURRENT_TIME);
    // The reply comes after the server has done both.
    TXcbReply<xcb_get_input_focus_reply_t> done(
        xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    ASSERT_TRUE(done);
    EXPECT_EQ(windows.GetForegroundWindow(), k.expected);
  }
}

}  // namespace
}  // namespace kapto
