// SPDX-License-Identifier: GPL-3.0-or-later
// The X11 backend against real X servers: every pixel of a known picture at
// each screen depth, window frames under openbox, and X errors.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <optional>
#include <thread>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/errors.h"
#include "platform/graphics/pixel_rows.h"
#include "platform/x11/tests/test_x_server.h"
#include "platform/x11/x11_window_system.h"

namespace kapto {
namespace {

using test::PictureValue;
using test::RootPixels;
using test::TOpenbox;
using test::TPixelWindow;
using test::TWindowKind;
using test::TXvfb;
using test::WaitFor;

// The picture of `dc`'s clip rectangle, copied as the capture commands do.
std::unique_ptr<TBitmap> Capture(TDC& dc) {
  // The bitmap takes the clip rectangle's size and is filled from that rectangle in the context's
  // own coordinates. For a window whose clip starts at 50,20, bitmap pixel 0,0 is therefore the
  // context's pixel 50,20.
  TCanvas canvas(dc);
  const TRect clip = canvas.ClipRect();
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->SetWidth(clip.Width());
  bitmap->SetHeight(clip.Height());
  bitmap->Canvas().CopyRect(Rect(0, 0, clip.Width(), clip.Height()), canvas, clip);
  return bitmap;
}

// One server configuration: sharedMemory decides whether the server keeps its MIT-SHM extension,
// and is also the value UsesSharedMemory() must then report.
struct ScreenCase {
  int depth;
  bool sharedMemory;
};

class ScreenDepthTest : public ::testing::TestWithParam<ScreenCase> {};

// An odd width, so rows of 16- and 8-bit pixels need padding.
constexpr int ScreenWidth = 333;
constexpr int ScreenHeight = 211;

TEST_P(ScreenDepthTest, DesktopCaptureHoldsEveryPixelInTheRootVisualsLayout) {
  const ScreenCase param = GetParam();
  // Declared before the connection, the picture and the window system, so it is destroyed after
  // all of them and none loses its server while still in use.
  TXvfb server(ScreenWidth, ScreenHeight, param.depth,
               param.sharedMemory ? std::vector<std::string>{}
                                  : std::vector<std::string>{"-extension", "MIT-SHM"});
  TXcbConnection client;
  xcb_connection_t* c = client.get();

  // The picture's pixel values: arbitrary at TrueColor depths, colours this
  // test allocates at depth 8 (the colormap then names them).
  std::vector<std::uint32_t> values;
  std::vector<TPaletteEntry> allocated;
  if (param.depth == 8) {
    // Blue falls by 4 at each step, from 255 down to 19 at i = 59, so it never goes negative and
    // no two colours are equal. The decoding check below needs that to get from a pixel value back
    // to its i.
    for (int i = 0; i < 60; ++i) {
      // X colour components have 16 bits, so the 8-bit level goes into the high byte: i = 7 gives
      // 259 % 256 = 3, passed as 0x0300.
      const auto r = static_cast<std::uint16_t>((i * 37 % 256) << 8);
      const auto g = static_cast<std::uint16_t>((i * 91 % 256) << 8);
      const auto b = static_cast<std::uint16_t>((255 - i * 4) << 8);
      TXcbReply<xcb_alloc_color_reply_t> color(xcb_alloc_color_reply(
          c, xcb_alloc_color(c, client.Screen()->default_colormap, r, g, b), nullptr));
      ASSERT_TRUE(color);
      values.push_back(color->pixel);
    }
  }
  // A pure function of the position: the window draws with it and the checks call it again, so no
  // copy of the picture is kept. The products wrap in unsigned arithmetic. At 0,1 the value is
  // 40503 (0x9E37): depth 16 keeps it whole, and depth 8 takes values[40503 % 60], which is
  // values[3].
  auto pixel = [&](int x, int y) -> std::uint32_t {
    const auto v = static_cast<std::uint32_t>(x * 2654435761u ^ y * 40503u);
    if (param.depth == 8) return values[v % values.size()];
    // Keeps as many low bits as the depth has: at 1,0 the value 0x9E3779B1 becomes 0x3779B1 at
    // depth 24 and 0x79B1 at depth 16.
    return v & ((1u << param.depth) - 1);
  };
  // Covers the root exactly, so every pixel of the capture has a value that pixel() can predict.
  TPixelWindow picture(Rect(0, 0, ScreenWidth, ScreenHeight), pixel, TWindowKind::Desktop);

  TX11WindowSystem windows;
  EXPECT_EQ(windows.UsesSharedMemory(), param.sharedMemory);
  TScreenInstaller installed(windows);
  ASSERT_EQ(windows.Width(), ScreenWidth);
  ASSERT_EQ(windows.Height(), ScreenHeight);
  auto dc = windows.GetDC();
  auto bitmap = Capture(*dc);
  const TBitmapImage& image = bitmap->Image();
  // Fatal checks, because the loops below read ScreenWidth pixels from each of ScreenHeight rows.
  ASSERT_EQ(image.Width(), ScreenWidth);
  ASSERT_EQ(image.Height(), ScreenHeight);

  const TDeviceFormat& format = image.Format();
  EXPECT_EQ(format.IsPaletteDevice(), param.depth == 8);
  EXPECT_EQ(dc->GetDeviceCaps(RASTERCAPS) == RC_PALETTE, param.depth == 8);
  if (param.depth != 8) {
    const xcb_visualtype_t* visual = nullptr;
    // The screen names its root visual only by id; the masks are in the visual lists nested under
    // each allowed depth, so both levels are searched.
    for (auto d = xcb_screen_allowed_depths_iterator(client.Screen()); d.rem; xcb_depth_next(&d))
      for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
        if (v.data->visual_id == client.Screen()->root_visual) visual = v.data;
    ASSERT_NE(visual, nullptr);
    EXPECT_EQ(format.redMask, visual->red_mask);
    EXPECT_EQ(format.greenMask, visual->green_mask);
    EXPECT_EQ(format.blueMask, visual->blue_mask);
    // A 24-bit pixel is stored in 32 bits with one unused byte, a 16-bit pixel in exactly 16.
    EXPECT_EQ(format.bitsPerPixel, param.depth == 24 ? 32 : 16);
  }
  std::vector<std::uint32_t> rgb(ScreenWidth);
  for (int y = 0; y < ScreenHeight; ++y) {
    // Raw pixel values are compared at every depth. The decoded colours are compared only at depth
    // 8, where they depend on the palette; at the other depths the masks checked above settle the
    // colours.
    DecodeRow(format, image.Row(y), ScreenWidth, rgb.data());
    for (int x = 0; x < ScreenWidth; ++x) {
      ASSERT_EQ(PictureValue(image, x, y), pixel(x, y)) << "at " << x << "," << y;
      if (param.depth == 8) {
        // The colour the X server shows for the value: the one this test allocated.
        const std::uint32_t i = static_cast<std::uint32_t>(
            std::find(values.begin(), values.end(), pixel(x, y)) - values.begin());
        // The same arithmetic as in the allocation, packed as 0xRRGGBB: i = 7 gives 3, 125 and
        // 227, so 0x037DE3.
        const std::uint32_t expected =
            ((i * 37 % 256) << 16) | ((i * 91 % 256) << 8) | (255 - i * 4);
        ASSERT_EQ(rgb[static_cast<std::size_t>(x)], expected) << "at " << x << "," << y;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Depths, ScreenDepthTest,
                         ::testing::Values(ScreenCase{24, true}, ScreenCase{24, false},
                                           ScreenCase{16, true}, ScreenCase{16, false},
                                           ScreenCase{8, true}, ScreenCase{8, false}),
                         [](const auto& info) {
                           // Gives names such as Depth24Shm and Depth8GetImage. GoogleTest needs
                           // them unique within the suite and made of letters and digits.
                           return "Depth" + std::to_string(info.param.depth) +
                                  (info.param.sharedMemory ? "Shm" : "GetImage");
                         });

// Each test gets a fresh server with a patterned desktop and openbox running on it. Members are
// built in the order declared and destroyed in reverse, so the server must stay first: the other
// two need it from start to end.
class WindowCaptureTest : public ::testing::Test {
 protected:
  static constexpr std::uint32_t Red = 0xFF0000;
  TXvfb server{400, 300, 24};
  // With x below 512, x ^ (y << 9) keeps x in the low nine bits and y above them, so no two
  // background pixels are equal and a shifted capture shows up. The largest value is 0x2578F, so
  // the background never contains Red.
  TPixelWindow background{Rect(0, 0, 400, 300),
                          [](int x, int y) { return static_cast<std::uint32_t>(x ^ (y << 9)); },
                          TWindowKind::Desktop};
  TOpenbox openbox;
};

// The foreground window comes with the frame and title bar openbox drew.
TEST_F(WindowCaptureTest, ForegroundWindowIsCapturedWithItsFrame) {
  TPixelWindow client(
      Rect(60, 70, 180, 150), [](int, int) { return Red; }, TWindowKind::Normal, "Target");
  TX11WindowSystem windows;
  TScreenInstaller installed(windows);
  xcb_connection_t* c = client.Connection();
  const xcb_window_t frame = client.Frame();
  ASSERT_NE(frame, client.Id()) << "openbox reparents its clients";
  // The window manager activates a new window in its own time, so the answer is polled rather than
  // read once.
  ASSERT_TRUE(WaitFor([&] { return windows.GetForegroundWindow() == frame; }));

  // The frame is a child of the root, so its geometry is already in root coordinates. The position
  // is that of the border's outer corner, while width and height leave the border out; hence 2 *
  // bw below.
  TXcbReply<xcb_get_geometry_reply_t> outer(
      xcb_get_geometry_reply(c, xcb_get_geometry(c, frame), nullptr));
  // Where the client's top left pixel lies inside the frame, counted from within the frame's
  // border.
  TXcbReply<xcb_translate_coordinates_reply_t> inside(xcb_translate_coordinates_reply(
      c, xcb_translate_coordinates(c, client.Id(), frame, 0, 0), nullptr));
  const int bw = outer->border_width;
  const TRect onRoot =
      Rect(outer->x, outer->y, outer->x + outer->width + 2 * bw, outer->y + outer->height + 2 * bw);
  ASSERT_GT(onRoot.Height(), 80 + 10) << "a title bar above the client";
  // openbox redraws the title bar as the focus settles: wait until it rests.
  std::vector<std::uint32_t> before = RootPixels(c, onRoot);
  // After the swap `before` holds the newest picture and `now` the one 200 ms older. The wait ends
  // once two successive pictures are equal, and otherwise the newest becomes the reference for the
  // next round.
  ASSERT_TRUE(WaitFor([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    std::vector<std::uint32_t> now = RootPixels(c, onRoot);
    std::swap(now, before);
    return now == before;
  }));

  auto dc = windows.GetWindowDC(frame);
  // The whole frame is on the screen, so nothing is clipped and the rectangle starts at 0,0.
  EXPECT_EQ(dc->ClipRect(), Rect(0, 0, onRoot.Width(), onRoot.Height()));
  auto bitmap = Capture(*dc);
  ASSERT_EQ(bitmap->Width(), onRoot.Width());
  ASSERT_EQ(bitmap->Height(), onRoot.Height());
  // Read again after the capture and compared under a 24-bit mask, since the top byte of a 32-bit
  // pixel carries no colour at depth 24.
  const std::vector<std::uint32_t> expected = RootPixels(c, onRoot);
  for (int y = 0; y < onRoot.Height(); ++y)
    for (int x = 0; x < onRoot.Width(); ++x)
      ASSERT_EQ(PictureValue(bitmap->Image(), x, y) & 0xFFFFFF,
                expected[static_cast<std::size_t>(y * onRoot.Width() + x)] & 0xFFFFFF)
          << "at " << x << "," << y;
  // The capture starts at the border's outer corner but inside->dst_x counts from within the
  // border, so the border width is added.
  const int clientX = inside->dst_x + bw;
  const int clientY = inside->dst_y + bw;
  EXPECT_EQ(PictureValue(bitmap->Image(), clientX, clientY) & 0xFFFFFF, Red);
  // The client is 120 by 80, so 119,79 is its last pixel; with the first one this pins both its
  // position and its size.
  EXPECT_EQ(PictureValue(bitmap->Image(), clientX + 119, clientY + 79) & 0xFFFFFF, Red);
  EXPECT_NE(PictureValue(bitmap->Image(), clientX, clientY - 1) & 0xFFFFFF, Red)
      << "the title bar lies above the client";
}

// A window partly off the screen's left and top edges gives the visible
// part's bounding box, in the window's own coordinates.
TEST_F(WindowCaptureTest, WindowPartlyOffScreenGivesItsVisiblePart) {
  TPixelWindow client(
      Rect(10, 10, 130, 90), [](int, int) { return Red; }, TWindowKind::Normal, "Target");
  TX11WindowSystem windows;
  const xcb_window_t frame = client.Frame();
  xcb_connection_t* c = client.Connection();
  // The value list is unsigned, but the server reads these coordinates as signed, so the casts
  // carry -50 and -20 through. The order must be x, then y, following the bits of the mask.
  const std::uint32_t position[] = {static_cast<std::uint32_t>(-50),
                                    static_cast<std::uint32_t>(-20)};
  xcb_configure_window(c, frame, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, position);
  xcb_flush(c);
  // The position is read back until the server reports it, so the context below is made for the
  // moved frame.
  ASSERT_TRUE(WaitFor([&] {
    TXcbReply<xcb_get_geometry_reply_t> g(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, frame), nullptr));
    return g && g->x == -50 && g->y == -20;
  }));
  TXcbReply<xcb_get_geometry_reply_t> outer(
      xcb_get_geometry_reply(c, xcb_get_geometry(c, frame), nullptr));
  const int bw = outer->border_width;
  auto dc = windows.GetWindowDC(frame);
  // The frame's corner is at -50,-20 on the root, so the root's 0,0 is the frame's 50,20. The
  // right and bottom edges stay on the screen and keep the frame's full extent.
  EXPECT_EQ(dc->ClipRect(), Rect(50, 20, outer->width + 2 * bw, outer->height + 2 * bw));
  auto bitmap = Capture(*dc);
  EXPECT_EQ(bitmap->Width(), outer->width + 2 * bw - 50);
  EXPECT_EQ(bitmap->Height(), outer->height + 2 * bw - 20);
}

// Only the Desktop background is up. Zero is XCB_NONE, which GetForegroundWindow also gives for a
// focus on the root while a window manager runs, without turning to the window under the pointer.
TEST_F(WindowCaptureTest, NoForegroundWindowOnAnEmptyDesktop) {
  TX11WindowSystem windows;
  EXPECT_EQ(windows.GetForegroundWindow(), 0u);
}

// Where the program's own window is: openbox's frame, with the client where
// the frame's extents say; nothing once the window is off the screen.
TEST_F(WindowCaptureTest, ShownBoundsAreTheFrameAroundTheClient) {
  TPixelWindow client(
      Rect(60, 70, 180, 150), [](int, int) { return Red; }, TWindowKind::Normal, "Target");
  TX11WindowSystem windows;
  xcb_connection_t* c = client.Connection();
  std::optional<TShownBounds> shown;
  // Nothing is returned until the window is viewable and placed as its frame's extents say. The
  // assignment inside the condition leaves `shown` holding the very result that ended the wait.
  ASSERT_TRUE(WaitFor([&] { return (shown = windows.ShownBounds(client.Id())).has_value(); }));
  TXcbReply<xcb_get_geometry_reply_t> outer(
      xcb_get_geometry_reply(c, xcb_get_geometry(c, client.Frame()), nullptr));
  const int bw = outer->border_width;
  EXPECT_EQ(shown->frame, Rect(outer->x, outer->y, outer->x + outer->width + 2 * bw,
                               outer->y + outer->height + 2 * bw));
  EXPECT_EQ(shown->client.Width(), 120);
  EXPECT_EQ(shown->client.Height(), 80);
  EXPECT_GT(shown->client.top - shown->frame.top, 10) << "a title bar above the client";

  // The client is only unmapped, not destroyed: its id stays valid and ShownBounds answers with
  // nothing instead of raising.
  xcb_unmap_window(c, client.Id());
  xcb_flush(c);
  EXPECT_TRUE(WaitFor([&] { return !windows.ShownBounds(client.Id()); }));
}

// Without a window manager a window is its own frame.
TEST(ShownBoundsTest, WithoutAWindowManagerTheWindowIsItsOwnFrame) {
  TXvfb server{400, 300, 24};
  TPixelWindow client(
      Rect(60, 70, 180, 150), [](int, int) { return 0u; }, TWindowKind::Normal, "Target");
  TX11WindowSystem windows;
  // The window is a direct child of the root here, so the walk to its frame ends at the window
  // itself and both rectangles are equal.
  const auto shown = windows.ShownBounds(client.Id());
  ASSERT_TRUE(shown.has_value());
  EXPECT_EQ(shown->frame, Rect(60, 70, 180, 150));
  EXPECT_EQ(shown->client, Rect(60, 70, 180, 150));
}

// A window that vanished before its context was asked for: a clear error.
TEST(X11ErrorTest, ContextOfAVanishedWindowRaisesAPlatformError) {
  TXvfb server(200, 100, 24);
  TX11WindowSystem windows;
  HWND gone;
  {
    // The window lives only in this inner scope; `gone` keeps its id after that.
    TPixelWindow client(
        Rect(0, 0, 50, 50), [](int, int) { return 0u; }, TWindowKind::Desktop);
    gone = client.Id();
  }
  try {
    windows.GetWindowDC(gone);
    // Reached only when nothing was thrown. FAIL() records the failure and returns; it is not
    // caught below.
    FAIL() << "no error";
  } catch (const EPlatformError& e) {
    // rfind with position 0 can match only at the start, so this tests the message's beginning and
    // leaves room for details after it.
    EXPECT_EQ(
        std::string(e.what()).rfind("Cannot capture the window: the window no longer exists", 0),
        0u)
        << e.what();
  }
  EXPECT_NO_THROW(windows.GetDC()) << "the connection survives the error";
}

}  // namespace
}  // namespace kapto
