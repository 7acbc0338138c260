// SPDX-License-Identifier: GPL-3.0-or-later
// The capture commands with every real part: Xvfb, openbox, the Qt main
// window, the X11 backend and the clipboard read back with xclip.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QProcess>
#include <QWidget>
#include <memory>

#include "picture/picture_commands.h"
#include "platform/graphics/pixel_rows.h"
#include "platform/qt/bitmap_to_qimage.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_form_window.h"
#include "platform/x11/tests/test_x_server.h"
#include "platform/x11/top_level_window.h"
#include "platform/x11/x11_window_system.h"

namespace kapto {
namespace {

using test::TOpenbox;
using test::TPixelWindow;
using test::TWindowKind;
using test::TXvfb;
using test::WaitFor;

// Runs the capture and copy commands against a live X server and checks the results by counting
// colours. The main window is solid magenta and the other window solid blue, so magenta in a
// capture means the program caught itself, and blue shows that what lay beneath was captured. The
// test goes from a desktop capture to a window capture and then a copy, each step working on the
// picture the one before left.
constexpr std::uint32_t Magenta = 0xFF00FF;
constexpr std::uint32_t Blue = 0x0000FF;

int CountPixels(const TBitmapImage& image, std::uint32_t rgb) {
  std::vector<std::uint32_t> row(static_cast<std::size_t>(image.Width()));
  int count = 0;
  for (int y = 0; y < image.Height(); ++y) {
    // Decoding to 32-bit values first lets one comparison serve whatever pixel format the image
    // has.
    DecodeRow(image.Format(), image.Row(y), image.Width(), row.data());
    count += static_cast<int>(std::count(row.begin(), row.end(), rgb));
  }
  return count;
}

// Runs xclip while this process keeps serving the selection.
QByteArray Xclip(const QStringList& args) {
  QProcess xclip;
  // The data xclip asks for comes from this process's event loop, so one long blocking wait would
  // leave both waiting; short waits alternate with event handling.
  xclip.start("xclip", args);
  while (!xclip.waitForFinished(10)) QApplication::processEvents();
  return xclip.readAllStandardOutput();
}

TEST(QtCaptureTest, OwnWindowIsInNoCaptureAndCopyOffersPngAndBmp) {
  // Declared first, so it is destroyed last, after everything that is connected to it.
  TXvfb server(400, 300, 24);
  // The pattern never makes magenta, as its largest value is below 0x190000, but it makes blue
  // once: x = 0, y = 255 gives 0x0000FF.
  TPixelWindow desktop(
      Rect(0, 0, 400, 300), [](int x, int y) { return static_cast<std::uint32_t>((x << 12) ^ y); },
      TWindowKind::Desktop);
  TOpenbox openbox;
  TPixelWindow other(
      Rect(20, 20, 170, 120), [](int, int) { return Blue; }, TWindowKind::Normal, "Other");

  // QApplication keeps references to argc and argv, so they must live as long as it does.
  int argc = 1;
  char name[] = "kapto-test";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  QWidget main;
  main.setWindowTitle("Kapto");
  main.setStyleSheet("background: #ff00ff");
  main.setAutoFillBackground(true);
  main.setGeometry(100, 80, 250, 180);
  main.show();
  TX11WindowSystem windows;
  TScreenInstaller installed(windows);
  TImage image;
  TQtFormWindow form(main, windows);
  TQtClipboard clipboard;
  TControlFlag zoomIn, zoomOut, crop;
  TPictureCommands commands({image, form, windows, clipboard, zoomIn, zoomOut, crop});
  ASSERT_TRUE(WaitFor([&] {
    QApplication::processEvents();
    // Without this wait a capture free of magenta would prove nothing. The threshold is 40800 of
    // the window's 250 x 180 = 45000 pixels.
    return CountPixels(windows.GetDC()->ReadArea(Rect(0, 0, 400, 300)), Magenta) > 240 * 170;
  })) << "the main window is on screen before the capture";

  commands.DeskTop1Click();
  EXPECT_TRUE(main.isVisible());
  {
    const TBitmapImage& picture = image.Picture().Bitmap().Image();
    ASSERT_EQ(picture.Width(), 400);
    ASSERT_EQ(picture.Height(), 300);
    EXPECT_EQ(CountPixels(picture, Magenta), 0);
    // The main window was placed over a corner of the blue one, so the full 15000 pixels are there
    // only if it was really gone. More is allowed, since the desktop pattern has a blue pixel too.
    EXPECT_GE(CountPixels(picture, Blue), 150 * 100) << "the window beneath is in the picture";
  }

  // Hidden, the main window hands the focus back to the other window.
  commands.Window1Click();
  {
    xcb_connection_t* c = other.Connection();
    TXcbReply<xcb_get_geometry_reply_t> frame(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, other.Frame()), nullptr));
    const TBitmapImage& picture = image.Picture().Bitmap().Image();
    // X reports a width without the border, which lies on both sides: width 152 with a border of 1
    // makes a picture 154 wide.
    EXPECT_EQ(picture.Width(), frame->width + 2 * frame->border_width);
    EXPECT_EQ(picture.Height(), frame->height + 2 * frame->border_width);
    EXPECT_EQ(CountPixels(picture, Magenta), 0);
    // Exact here, as the desktop's blue pixel is outside the captured window.
    EXPECT_EQ(CountPixels(picture, Blue), 150 * 100);
  }

  commands.CopyItemClick();
  const QByteArray targets = Xclip({"-selection", "clipboard", "-t", "TARGETS", "-o"});
  EXPECT_TRUE(targets.contains("image/png")) << targets.toStdString();
  EXPECT_TRUE(targets.contains("image/bmp")) << targets.toStdString();
  const TBitmapImage& picture = image.Picture().Bitmap().Image();
  const QImage expected = ToQImage(picture, Rect(0, 0, picture.Width(), picture.Height()));
  for (const char* type : {"image/png", "image/bmp"}) {
    SCOPED_TRACE(type);
    // Both sides need the same pixel format, because QImage compares formats as well as pixels.
    const QImage pasted = QImage::fromData(Xclip({"-selection", "clipboard", "-t", type, "-o"}))
                              .convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(pasted, expected);
  }
}

}  // namespace
}  // namespace kapto
