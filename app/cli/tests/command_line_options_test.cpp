// SPDX-License-Identifier: GPL-3.0-or-later
// What the options make of a command line, and the one-line message each
// malformed one gets (in English: no translation is installed here).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "app/cli/command_line_options.h"

namespace kapto {

void PrintTo(const TCommandLine& read, std::ostream* out) {
  *out << "{listScreens " << read.listScreens;
  if (read.status) *out << ", status " << *read.status;
  if (const std::optional<TCaptureRequest>& c = read.capture)
    *out << ", mode " << static_cast<int>(c->mode) << ", screen \"" << c->screen << "\", area "
         << c->area.left << "," << c->area.top << "," << c->area.right << "," << c->area.bottom
         << ", delay " << c->delaySeconds << ", pointer " << c->pointer << ", output \""
         << c->output.value_or("(none)") << "\", clipboard " << c->clipboard;
  *out << "}";
}

namespace {

class CommandLineOptionsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (QCoreApplication::instance() != nullptr) return;
    // Kept to the end of the process, as the program's own is.
    static int argc = 1;
    static char name[] = "kapto";
    static char* argv[] = {name, nullptr};
    new QCoreApplication(argc, argv);
  }
};

// What `arguments` (after the program's name) ask for, or the message
// that refuses them.
std::variant<TCommandLine, std::string> Read(const std::vector<QString>& arguments) {
  QStringList all{"kapto"};
  for (const QString& a : arguments) all << a;
  try {
    return ReadArguments(all);
  } catch (const ECommandLineUsage& usage) {
    return usage.message.toStdString();
  }
}

TCommandLine Capture(TCaptureMode mode, void (*adjust)(TCaptureRequest&) = nullptr) {
  TCaptureRequest request;
  request.mode = mode;
  if (adjust) adjust(request);
  return {std::nullopt, request, false};
}

TCommandLine Area(int x, int y, int width, int height) {
  TCaptureRequest request;
  request.mode = TCaptureMode::Area;
  request.area = Rect(x, y, x + width, y + height);
  return {std::nullopt, request, false};
}

TEST_F(CommandLineOptionsTest, ReadsWhatToCaptureAndHow) {
  struct TCase {
    std::vector<QString> arguments;
    TCommandLine read;
  };
  const TCase cases[] = {
      {{}, {}},
      {{"--list-screens"}, {std::nullopt, std::nullopt, true}},
      {{"--window"}, Capture(TCaptureMode::Window)},
      // A screen left of or above the primary one lies at negative coordinates.
      {{"--region", "-10,0,5x5"}, Area(-10, 0, 5, 5)},
      {{"--region=-10,0,5x5"}, Area(-10, 0, 5, 5)},
      {{"--region", "0,-20,5x5"}, Area(0, -20, 5, 5)},
      {{"--region", "999999,999999,999999x999999"}, Area(999999, 999999, 999999, 999999)},
      // A bare --region: the user drags it; the next option is no value.
      {{"--region"}, Capture(TCaptureMode::SelectedRegion)},
      {{"--region", "--pointer"},
       Capture(TCaptureMode::SelectedRegion, [](TCaptureRequest& r) { r.pointer = true; })},
      {{"--screen", "HDMI-1", "--delay", "0"},
       Capture(TCaptureMode::Screen, [](TCaptureRequest& r) { r.screen = "HDMI-1"; })},
      {{"--desktop", "--delay", "60", "--output", "-", "--clipboard", "--pointer"},
       Capture(TCaptureMode::Desktop,
               [](TCaptureRequest& r) {
                 r.delaySeconds = 60;
                 r.output = "-";
                 r.clipboard = true;
                 r.pointer = true;
               })},
      {{"--all-screens", "--output", "shot.JPEG"},
       Capture(TCaptureMode::AllScreens, [](TCaptureRequest& r) { r.output = "shot.JPEG"; })},
      // Given twice: a flag is one flag, a value the last one given.
      {{"--desktop", "--desktop"}, Capture(TCaptureMode::Desktop)},
      {{"--delay", "1", "--window", "--delay", "2"},
       Capture(TCaptureMode::Window, [](TCaptureRequest& r) { r.delaySeconds = 2; })},
      {{"--region", "1,2,3x4", "--region", "5,6,7x8"}, Area(5, 6, 7, 8)},
      {{"--screen", "A", "--screen", "B"},
       Capture(TCaptureMode::Screen, [](TCaptureRequest& r) { r.screen = "B"; })},
      // Qt's own options are Qt's, with their values.
      {{"-platform", "offscreen", "--desktop", "--qwindowtitle=T", "-reverse"},
       Capture(TCaptureMode::Desktop)},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(QStringList(c.arguments.begin(), c.arguments.end()).join(' ').toStdString());
    EXPECT_EQ(Read(c.arguments), (std::variant<TCommandLine, std::string>(c.read)));
  }
}

TEST_F(CommandLineOptionsTest, RefusesAMalformedCommandLineInOneLine) {
  const std::string region = "--region needs X,Y,WxH with a width and a height of at least 1, ";
  const std::string delay = "--delay needs a whole number of seconds from 0 to 60, ";
  const std::string oneMode =
      "choose one of --desktop, --window, --all-screens, --screen, --region and --list-screens";
  const std::string noMode =
      "say what to capture: --desktop, --window, --all-screens, --screen or --region";
  struct TCase {
    std::vector<QString> arguments;
    std::string message;  // before " (see kapto --help)"
  };
  const TCase cases[] = {
      // The region's fields: empty, missing, zero, not numbers, too long.
      {{"--region", ",0,5x5"}, region + "not \",0,5x5\""},
      {{"--region", "1,2,3x"}, region + "not \"1,2,3x\""},
      {{"--region", "1,2,0x5"}, region + "not \"1,2,0x5\""},
      {{"--region", "1,2,5x0"}, region + "not \"1,2,5x0\""},
      {{"--region", "1,2,-5x5"}, region + "not \"1,2,-5x5\""},
      {{"--region", "a,b,cxd"}, region + "not \"a,b,cxd\""},
      {{"--region", "1,2,3x4,5"}, region + "not \"1,2,3x4,5\""},
      {{"--region", "+1,2,3x4"}, region + "not \"+1,2,3x4\""},
      {{"--region", "1,2,1234567x5"}, region + "not \"1,2,1234567x5\""},
      {{"--region", "99999999999,0,5x5"}, region + "not \"99999999999,0,5x5\""},
      {{"--region="}, region + "not \"\""},
      // Two things to do at once.
      {{"--desktop", "--window"}, oneMode},
      {{"--screen", "A", "--all-screens"}, oneMode},
      {{"--region", "--region", "1,2,3x4"}, oneMode},
      {{"--list-screens", "--desktop"}, oneMode},
      // How to capture, without what.
      {{"--delay", "5"}, noMode},
      {{"--pointer"}, noMode},
      {{"--output", "shot.png"}, noMode},
      {{"--clipboard"}, noMode},
      {{"--list-screens", "--pointer"}, noMode},
      // Values out of range or missing.
      {{"--desktop", "--delay", "61"}, delay + "not \"61\""},
      {{"--desktop", "--delay", "-1"}, delay + "not \"-1\""},
      {{"--desktop", "--delay", "1.5"}, delay + "not \"1.5\""},
      {{"--desktop", "--delay", "soon"}, delay + "not \"soon\""},
      {{"--desktop", "--delay", "4294967296"}, delay + "not \"4294967296\""},
      {{"--screen"}, "Missing value after '--screen'."},
      {{"--screen", ""}, "--screen needs a screen's name"},
      {{"--screen="}, "--screen needs a screen's name"},
      {{"--desktop", "--output", ""}, "--output needs a file name, or - for standard output"},
      {{"--desktop", "--output", "shot.txt"},
       "--output's file must end in .png, .jpg, .jpeg, .bmp or .gif: \"shot.txt\""},
      {{"--unknown"}, "Unknown option 'unknown'."},
      {{"picture.png"}, "unexpected argument \"picture.png\""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(QStringList(c.arguments.begin(), c.arguments.end()).join(' ').toStdString());
    EXPECT_EQ(Read(c.arguments),
              (std::variant<TCommandLine, std::string>(c.message + " (see kapto --help)")));
  }
}

}  // namespace
}  // namespace kapto
