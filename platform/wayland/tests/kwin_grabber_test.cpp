// SPDX-License-Identifier: GPL-3.0-or-later
// The KWin grabber against a stand-in for KWin's screenshot interface on a
// private bus: the pipe transfer, the frame cut out of the shadow, and the
// refusals.
#include "platform/wayland/kwin_grabber.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/graphics/errors.h"
#include "platform/wayland/tests/test_bus.h"

namespace kapto {
namespace {

// Drives the grabber through a Python stub that takes KWin's bus name. A test fills a raw picture,
// the fixture writes it to a temporary file and starts the stub with its size, stride, format and
// a mode that selects the answer, and the grabbed picture is compared with the pattern it was made
// from. The stub is held in a local variable so that it lasts through the grab, and its log shows
// which method was called with which options.
const QString KWinName = QStringLiteral("org.kde.KWin");
constexpr int Premultiplied = 6;  // QImage::Format_ARGB32_Premultiplied
constexpr int Straight = 5;       // QImage::Format_ARGB32

// Four single bytes in the order a little-endian ARGB32 pixel has in memory, so a pixel can be
// copied whole into a row.
struct TPixel {
  std::uint8_t b, g, r, a;
};

// Rows of ARGB pixels as KWin writes them, `padding` bytes after each row.
struct TRaw {
  int width, height, padding;
  std::vector<std::uint8_t> bytes;
  // `bytes` is sized through Stride(), which reads `width` and `padding`; both must stay declared
  // before it, as members are initialised in order of declaration.
  TRaw(int w, int h, int pad)
      : width(w), height(h), padding(pad), bytes(static_cast<std::size_t>(Stride()) * h) {}
  int Stride() const { return width * 4 + padding; }
  void Set(int x, int y, TPixel p) { std::memcpy(&bytes[y * Stride() + x * 4], &p, 4); }
};

// The casts wrap at 256, so x = 100 gives blue 300 - 256 = 44. Alpha is 255, which makes these
// pixels count as part of a window's frame.
TPixel PatternPixel(int x, int y) {
  return {static_cast<std::uint8_t>(x * 3), static_cast<std::uint8_t>(y * 5),
          static_cast<std::uint8_t>(x + y), 255};
}

// The top byte is masked off: the comparison covers colour only, whatever the picture holds there.
std::uint32_t PictureValue(const TBitmapImage& picture, int x, int y) {
  std::uint32_t value = 0;
  std::memcpy(&value, picture.Row(y) + x * 4, 4);
  return value & 0xFFFFFF;
}

// Puts red in bits 16 to 23 and blue in the lowest byte, the layout PictureValue() returns.
std::uint32_t Rgb(TPixel p) {
  return p.b | (p.g << 8) | (p.r << 16);
}

class KWinGrabberTest : public ::testing::Test {
 protected:
  std::unique_ptr<test::TStubService> KWin(const char* mode, const TRaw& raw, int format) {
    QFile file(raw_);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(raw.bytes.data()),
               static_cast<qint64>(raw.bytes.size()));
    // Closing flushes the pixels to the file before the stub is started with its path.
    file.close();
    return std::make_unique<test::TStubService>(
        QStringLiteral("stub_kwin.py"), KWinName,
        QStringList{log_, QString::fromLatin1(mode), raw_, QString::number(raw.width),
                    QString::number(raw.height), QString::number(raw.Stride()),
                    QString::number(format)});
  }
  QString Log() const {
    QFile file(log_);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }

  // Declared before the two paths, whose initialisers call it.
  QTemporaryDir dir_;
  QString log_ = dir_.filePath(QStringLiteral("kwin.log"));
  QString raw_ = dir_.filePath(QStringLiteral("picture.raw"));
  TKWinGrabber grabber_;
};

// Larger than a pipe holds, so reading must go on while KWin writes.
TEST_F(KWinGrabberTest, DesktopIsThePrimaryScreenByNameAtItsNativePixels) {
  // A row takes 300 * 4 + 16 = 1216 bytes and the picture 243200, against the 65536 a Linux pipe
  // holds by default. The padding shows up a reader that steps by width instead of stride.
  TRaw raw(300, 200, 16);
  for (int y = 0; y < raw.height; ++y)
    for (int x = 0; x < raw.width; ++x) raw.Set(x, y, PatternPixel(x, y));
  auto kwin = KWin("picture", raw, Premultiplied);
  const TBitmapImage picture = grabber_.GrabScreen({"TEST-1", Rect(0, 0, 300, 200)});
  ASSERT_EQ(picture.Width(), 300);
  ASSERT_EQ(picture.Height(), 200);
  for (int y = 0; y < raw.height; ++y)
    for (int x = 0; x < raw.width; ++x)
      ASSERT_EQ(PictureValue(picture, x, y), Rgb(PatternPixel(x, y))) << x << "," << y;
  EXPECT_TRUE(Log().contains(QStringLiteral(
      "CaptureScreen ['TEST-1'] [('include-cursor', False), ('include-decoration', False), "
      "('native-resolution', True)]")))
      << Log().toStdString();
}

// A 10x6 frame (title bar corners rounded: translucent) inside a shadow
// margin of 3 left, 2 top, 4 right, 5 bottom, as KWin gives a window.
TEST_F(KWinGrabberTest, WindowIsItsFrameWithoutTheShadow) {
  for (int format : {Premultiplied, Straight}) {
    SCOPED_TRACE(format == Premultiplied ? "premultiplied" : "straight alpha");
    TRaw raw(17, 13, 0);
    for (int y = 0; y < raw.height; ++y)
      for (int x = 0; x < raw.width; ++x) {
        // The smaller of x and y reaches 12 at most, so alpha stays at or below 20 + 15 * 12 = 200
        // and no shadow pixel is opaque.
        const auto a = static_cast<std::uint8_t>(20 + 15 * std::min(x, y));
        raw.Set(x, y, format == Premultiplied ? TPixel{0, 0, 0, a} : TPixel{10, 10, 10, a});
      }
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 10; ++x) raw.Set(3 + x, 2 + y, PatternPixel(x, y));
    // Divided by alpha, blue 25 * 255 / 128 = 49.8 rounds to 50 and green 50 gives 99.6, so 100;
    // only red ends up different between the two formats.
    const TPixel corner =
        format == Premultiplied ? TPixel{25, 50, 100, 128} : TPixel{50, 100, 200, 128};
    // 199 from 100 * 255 / 128: the premultiplied red had lost precision.
    const std::uint32_t cornerColour =
        Rgb({50, 100, std::uint8_t(format == Premultiplied ? 199 : 200), 0});
    // Both corners are translucent, yet the opaque pixels beside and below them still reach row 2
    // and columns 3 and 12, so the box keeps its 10x6.
    raw.Set(3, 2, corner);
    raw.Set(12, 2, corner);
    auto kwin = KWin("picture", raw, format);
    const TBitmapImage picture = grabber_.GrabActiveWindow({"TEST-1", Rect(0, 0, 640, 480)});
    ASSERT_EQ(picture.Width(), 10);
    ASSERT_EQ(picture.Height(), 6);
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 10; ++x) {
        const bool isCorner = y == 0 && (x == 0 || x == 9);
        ASSERT_EQ(PictureValue(picture, x, y), isCorner ? cornerColour : Rgb(PatternPixel(x, y)))
            << x << "," << y;
      }
    // The expected text stops before the closing bracket, so further options after these two are
    // accepted.
    EXPECT_TRUE(
        Log().contains(QStringLiteral("CaptureActiveWindow [] [('include-cursor', False), "
                                      "('include-decoration', True)")))
        << Log().toStdString();
  }
}

TEST_F(KWinGrabberTest, NoActiveWindowGivesAnEmptyPictureWithoutAMessage) {
  auto kwin = KWin("nowindow", TRaw(1, 1, 0), Premultiplied);
  EXPECT_TRUE(grabber_.GrabActiveWindow({"TEST-1", Rect(0, 0, 640, 480)}).Empty());
}

TEST_F(KWinGrabberTest, EachFailureHasItsMessage) {
  // The refusal quotes the path of the running program, which here is the test binary.
  const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
  const struct {
    const char* mode;
    std::string message;
  } cases[] = {
      {"deny",
       "KWin does not let Kapto take screenshots. It allows a program whose installed "
       "desktop file names it in Exec= (here " +
           program + ") and carries X-KDE-DBUS-Restricted-Interfaces=org.kde.KWin.ScreenShot2"},
      {"die", "KWin did not answer the screenshot request"},
      {"short", "KWin's screenshot came incomplete (20000 of 40000 bytes)"},
  };
  // A 100x100 picture without padding takes 40000 bytes, the total that the message for "short"
  // quotes.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    auto kwin = KWin(c.mode, TRaw(100, 100, 0), Premultiplied);
    try {
      grabber_.GrabScreen({"TEST-1", Rect(0, 0, 100, 100)});
      ADD_FAILURE() << "no error";
    } catch (const EPlatformError& error) {
      // rfind from position 0 matches only at the start, so a message may go on with more detail.
      EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << error.what();
    }
  }
}

TEST_F(KWinGrabberTest, AvailableOnlyWhenKWinOffersItsScreenshotInterface) {
  // Asked before the stub starts, while nobody on the private bus owns KWin's name.
  EXPECT_FALSE(KWinScreenShotAvailable());
  auto kwin = KWin("picture", TRaw(1, 1, 0), Premultiplied);
  EXPECT_TRUE(KWinScreenShotAvailable());
}

}  // namespace
}  // namespace kapto
