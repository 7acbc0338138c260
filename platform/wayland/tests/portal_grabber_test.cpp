// SPDX-License-Identifier: GPL-3.0-or-later
// The portal grabber against a stand-in portal on a private bus: the
// picture it gives, the file it removes, and a message for each way a
// screenshot can fail.
#include "platform/wayland/portal_grabber.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QUrl>
#include <cstring>
#include <optional>

#include "platform/graphics/errors.h"
#include "platform/wayland/tests/test_bus.h"

namespace kapto {
namespace {

using namespace std::chrono_literals;

// Runs the grabber against a Python stub that owns the portal's bus name and replies with a chosen
// response code and picture URI. A typical test saves a PNG in a temporary directory, starts the
// stub with the file's URI, grabs, and compares the result pixel by pixel; the failing cases
// compare the error's text instead. The stub's log tells what was asked of it, and the directory
// tells which files the grabber removed. The picture has to be saved before the stub is started,
// and the stub held until the grab is over.
const QString PortalName = QStringLiteral("org.freedesktop.portal.Desktop");

// Every pixel differs from its neighbours, so a shifted crop shows.
QImage Pattern(int width, int height, QImage::Format format) {
  // qRgb keeps the low eight bits of each part, so in a 40 wide picture x = 30 gives red 270 - 256
  // = 14.
  QImage image(width, height, QImage::Format_ARGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.setPixel(x, y, qRgb(x * 9, y * 13, (x * 7 + y * 5) % 256));
  return image.convertToFormat(format);
}

// `area` of `expected` against the picture, colour by colour.
void ExpectPicture(const TBitmapImage& picture, const QImage& expected, const QRect& area) {
  // A failed ASSERT leaves only this helper; the calling test goes on with its next check.
  ASSERT_EQ(picture.Width(), area.width());
  ASSERT_EQ(picture.Height(), area.height());
  ASSERT_EQ(picture.Format(), TDeviceFormat::TrueColor32());
  for (int y = 0; y < area.height(); ++y)
    for (int x = 0; x < area.width(); ++x) {
      std::uint32_t value = 0;
      std::memcpy(&value, picture.Row(y) + x * 4, 4);
      // Both sides drop the alpha byte, so a translucent pixel is compared by its colour alone.
      ASSERT_EQ(value & 0xFFFFFF, expected.pixel(area.x() + x, area.y() + y) & 0xFFFFFF)
          << "at " << x << "," << y;
    }
}

class PortalGrabberTest : public ::testing::Test {
 protected:
  QString Saved(const QImage& image, const QString& name = QStringLiteral("Screenshot.png")) {
    const QString path = dir_.filePath(name);
    EXPECT_TRUE(image.save(path, "PNG"));
    return path;
  }
  // `code` is the stub's answer: "0" comes with the picture at `uri`, "1" is a cancel by the user,
  // "2" any other end, and "none" leaves the request unanswered.
  std::unique_ptr<test::TStubService> Portal(const QString& code, const QString& uri = {}) {
    return std::make_unique<test::TStubService>(QStringLiteral("stub_portal.py"), PortalName,
                                                QStringList{log_, code, uri});
  }
  QString Log() const {
    QFile file(log_);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }
  // Other exception types pass through and fail the test. The cancelled cases are caught here too,
  // so ECaptureCancelled has to remain a kind of EPlatformError. The text returned when nothing
  // was thrown matches no expected message.
  std::string MessageOf(const std::function<void()>& capture) {
    try {
      capture();
    } catch (const EPlatformError& error) {
      return error.what();
    }
    return "(no error)";
  }

  // Has to precede `log_`, whose initialiser asks it for a path.
  QTemporaryDir dir_;
  QString log_ = dir_.filePath(QStringLiteral("portal.log"));
  // Short waits keep the unanswered requests quick; the "no answer" case expects the 300 ms in its
  // message, so the two change together.
  TPortalGrabber grabber_{300ms, 300ms};
};

// `primary` is x, y, width and height within the picture, unlike Rect, which takes left, top,
// right and bottom.
struct DesktopCase {
  const char* name;
  QSize picture;
  QRect primary;
  QImage::Format format;
};

TEST_F(PortalGrabberTest, DesktopIsThePrimaryScreensPartOfThePictureAndTheFileGoes) {
  const DesktopCase cases[] = {
      {"one screen", {24, 16}, {0, 0, 24, 16}, QImage::Format_RGB32},
      {"one screen, picture with alpha", {24, 16}, {0, 0, 24, 16}, QImage::Format_ARGB32},
      {"primary right of and below another screen",
       {40, 30},
       {16, 6, 24, 24},
       QImage::Format_RGB32},
      {"picture of 8-bit grey", {24, 16}, {0, 0, 24, 16}, QImage::Format_Grayscale8},
  };
  for (const DesktopCase& c : cases) {
    SCOPED_TRACE(c.name);
    const QImage shown = Pattern(c.picture.width(), c.picture.height(), c.format);
    const QString file = Saved(shown);
    const QString neighbour = Saved(shown, QStringLiteral("Screenshot-1.png"));
    // Local to the turn of the loop, so one stub is destroyed before the next takes the same bus
    // name.
    auto portal = Portal(QStringLiteral("0"), QUrl::fromLocalFile(file).toString());
    // QRect::right() is the last column inside, hence the + 1: {16, 6, 24, 24} ends at column 39
    // and row 29 and becomes Rect(16, 6, 40, 30).
    const TScreenArea primary{"TEST-1", Rect(c.primary.x(), c.primary.y(), c.primary.right() + 1,
                                             c.primary.bottom() + 1)};
    // The expected side is taken after the conversion to `c.format`, so the grey case expects
    // greys and not the pattern's colours.
    ExpectPicture(grabber_.GrabScreen(primary), shown.convertToFormat(QImage::Format_RGB32),
                  c.primary);
    EXPECT_FALSE(QFile::exists(file)) << "the portal's file is removed once read";
    EXPECT_TRUE(QFile::exists(neighbour)) << "only the file the portal named is removed";
    EXPECT_TRUE(Log().contains(QStringLiteral("screenshot interactive=False")));
    QFile::remove(neighbour);
  }
}

TEST_F(PortalGrabberTest, WindowIsWhatTheUserPickedInTheDesktopsDialog) {
  const QImage picked = Pattern(13, 7, QImage::Format_RGB32);
  const QString file = Saved(picked);
  auto portal = Portal(QStringLiteral("0"), QUrl::fromLocalFile(file).toString());
  // The screen is 640x480 and the picked picture 13x7: a window's picture is neither cropped to
  // the screen nor required to cover it.
  ExpectPicture(grabber_.GrabActiveWindow({"TEST-1", Rect(0, 0, 640, 480)}), picked, picked.rect());
  EXPECT_FALSE(QFile::exists(file));
  EXPECT_TRUE(Log().contains(QStringLiteral("screenshot interactive=True")));
}

// A window taken with its border comes with the shadow around it: pixels
// of little or no alpha, which would show as a black margin. The picture is
// the box of the opaque pixels, a translucent rounded corner inside it kept
// with its own colour.
TEST_F(PortalGrabberTest, WindowFromThePickerLosesItsTranslucentShadow) {
  QImage picked(20, 14, QImage::Format_ARGB32);
  picked.fill(qRgba(0, 0, 0, 0));
  // Columns 3 to 15 and rows 2 to 8, which leaves a margin on every side that must be cut away.
  const QRect window(3, 2, 13, 7);
  const QImage inside = Pattern(window.width(), window.height(), QImage::Format_ARGB32);
  for (int y = 0; y < picked.height(); ++y)
    for (int x = 0; x < picked.width(); ++x)
      if (window.contains(x, y))
        picked.setPixel(x, y, inside.pixel(x - window.x(), y - window.y()));
      else if (window.adjusted(-1, -1, 1, 1).contains(x, y))
        picked.setPixel(x, y, qRgba(0, 0, 0, 80));              // the shadow's darkest ring
  // PNG keeps colours unmultiplied by alpha, so 200, 100, 50 survives the file. The corner's
  // neighbours in row 2 and column 3 are opaque and hold the box at its full size.
  picked.setPixel(window.topLeft(), qRgba(200, 100, 50, 128));  // a rounded corner
  const QString file = Saved(picked);
  auto portal = Portal(QStringLiteral("0"), QUrl::fromLocalFile(file).toString());
  ExpectPicture(grabber_.GrabActiveWindow({"TEST-1", Rect(0, 0, 640, 480)}), picked, window);
}

TEST_F(PortalGrabberTest, ACancelInThePickerIsTheUsersChoiceNotAFailure) {
  auto portal = Portal(QStringLiteral("1"));
  EXPECT_THROW(grabber_.GrabActiveWindow({"TEST-1", Rect(0, 0, 640, 480)}), ECaptureCancelled);
}

struct FailureCase {
  const char* name;
  bool window;
  QString code;          // the stand-in's answer; empty: no portal at all
  const char* uri;       // "FILE": the small picture's file
  const char* message;   // the start of the message
  const char* alsoSays;  // more of it, or ""
};

TEST_F(PortalGrabberTest, EachFailureHasItsMessageAndLeavesNoFile) {
  const FailureCase cases[] = {
      {"user cancelled", false, "1", "", "The screenshot was cancelled.", ""},
      {"user cancelled the picker", true, "1", "", "The screenshot was cancelled.", ""},
      {"permission refused", false, "2", "", "The desktop refused the screenshot.",
       "PermissionStore.SetPermission screenshot true screenshot \"\" \"['yes']\""},
      {"picker ended otherwise", true, "2", "", "The desktop could not take the screenshot.", ""},
      {"no answer", false, "none", "",
       "The desktop did not answer the screenshot request within 300 ms.",
       "PermissionStore.SetPermission"},
      {"no portal", false, "", "", "Cannot take a screenshot: no desktop portal offers screenshots",
       "Install xdg-desktop-portal"},
      {"picture smaller than the screen", false, "0", "FILE",
       "The desktop's screenshot (10x8) does not cover the screen (24x16 at 0,0)", ""},
      {"picture not a local file", false, "0", "https://example.org/Screenshot.png",
       "The desktop portal gave a screenshot that is not a local file", ""},
      {"picture unreadable", false, "0", "NOT-A-PICTURE", "Cannot read the desktop's screenshot",
       ""},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    const QString small = Saved(Pattern(10, 8, QImage::Format_RGB32));
    const QString broken = dir_.filePath(QStringLiteral("broken.png"));
    // Opening for writing creates the file, and the temporary QFile closes it at once: zero bytes,
    // which no image reader accepts.
    QFile(broken).open(QIODevice::WriteOnly);
    QString uri = QString::fromUtf8(c.uri);
    // The table uses words for the two files because their paths are known only once the fixture
    // has its directory.
    if (uri == QStringLiteral("FILE")) uri = QUrl::fromLocalFile(small).toString();
    if (uri == QStringLiteral("NOT-A-PICTURE")) uri = QUrl::fromLocalFile(broken).toString();
    // Without a stub nobody owns the portal's name, which is the "no portal" case.
    auto portal = c.code.isEmpty() ? nullptr : Portal(c.code, uri);
    const TScreenArea primary{"TEST-1", Rect(0, 0, 24, 16)};
    QElapsedTimer clock;
    clock.start();
    const std::string message = MessageOf(
        [&] { c.window ? grabber_.GrabActiveWindow(primary) : grabber_.GrabScreen(primary); });
    EXPECT_EQ(message.rfind(c.message, 0), 0u) << message;
    // An empty `alsoSays` is found at position 0, so cases without further text pass here.
    EXPECT_NE(message.find(c.alsoSays), std::string::npos) << message;
    // Leaves ample room above the 300 ms waits but stays below the 25 seconds a D-Bus call waits
    // by default.
    EXPECT_LT(clock.elapsed(), 5000) << "a failure is reported at once";
    // The portal's file has to go even when its picture turned out too small or unreadable; a web
    // address has no file to look for.
    if (uri.startsWith(QStringLiteral("file:"))) {
      EXPECT_FALSE(QFile::exists(QUrl(uri).toLocalFile()));
    }
    QFile::remove(small);
    QFile::remove(broken);
  }
}

TEST_F(PortalGrabberTest, AnUnansweredRequestIsClosedSoTheDesktopsDialogGoes) {
  auto portal = Portal(QStringLiteral("none"));
  EXPECT_THROW(grabber_.GrabScreen({"TEST-1", Rect(0, 0, 24, 16)}), EPlatformError);
  // The log is polled because the stub is a separate process and may record the close only after
  // GrabScreen has thrown.
  EXPECT_TRUE(test::WaitFor([&] {
    return Log().contains(QStringLiteral("close /org/freedesktop/portal/desktop/request/"));
  })) << Log().toStdString();
}

TEST_F(PortalGrabberTest, AvailableOnlyWhenThePortalIsOnTheBus) {
  // Needs to come before the stub starts, while the portal's name has no owner on the private bus.
  EXPECT_FALSE(PortalAvailable());
  auto portal = Portal(QStringLiteral("0"));
  EXPECT_TRUE(PortalAvailable());
}

}  // namespace
}  // namespace kapto
