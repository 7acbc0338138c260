// SPDX-License-Identifier: GPL-3.0-or-later
// What the options make of a command line, and the one-line message each
// malformed one gets (in English: no translation is installed here).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli/command_line_options.h"

namespace kapto {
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

// What was read, in a few words: the mode and what is set beside it.
std::string Said(const TCommandLine& read) {
  if (read.listScreens) return "list-screens";
  if (!read.capture) return "the window";
  const TCaptureRequest& c = *read.capture;
  static const char* const modes[] = {"desktop", "window", "all-screens",
                                      "screen",  "region", "select-region"};
  std::ostringstream said;
  said << modes[static_cast<int>(c.mode)];
  if (c.mode == TCaptureMode::Screen) said << " " << c.screen;
  if (c.mode == TCaptureMode::Area)
    said << " " << c.area.left << "," << c.area.top << "," << c.area.Width() << "x"
         << c.area.Height();
  if (c.delaySeconds != 0) said << " delay " << c.delaySeconds;
  if (c.pointer) said << " pointer";
  if (c.output) said << " output " << *c.output;
  if (c.clipboard) said << " clipboard";
  return said.str();
}

// What `arguments` (after the program's name) ask for, or the message that
// refuses them.
std::string Read(const std::vector<QString>& arguments) {
  QStringList all{"kapto"};
  for (const QString& a : arguments) all << a;
  try {
    return Said(ReadArguments(all));
  } catch (const ECommandLineUsage& usage) {
    return usage.message.toStdString();
  }
}

struct TCase {
  std::vector<QString> arguments;
  QString outcome;
};

std::string Shown(const std::vector<QString>& arguments) {
  return QStringList(arguments.begin(), arguments.end()).join(' ').toStdString();
}

TEST_F(CommandLineOptionsTest, ReadsWhatToCaptureAndHow) {
  const TCase cases[] = {
      {{}, "the window"},
      {{"--list-screens"}, "list-screens"},
      {{"--window"}, "window"},
      // A screen left of or above the primary one lies at negative coordinates.
      {{"--region", "-10,0,5x5"}, "region -10,0,5x5"},
      {{"--region=-10,0,5x5"}, "region -10,0,5x5"},
      {{"--region", "0,-20,5x5"}, "region 0,-20,5x5"},
      {{"--region", "999999,999999,999999x999999"}, "region 999999,999999,999999x999999"},
      // A bare --region: the user drags it; the next option is no value.
      {{"--region"}, "select-region"},
      {{"--region", "--pointer"}, "select-region pointer"},
      {{"--screen", "HDMI-1", "--delay", "0"}, "screen HDMI-1"},
      {{"--desktop", "--delay", "60", "--output", "-", "--clipboard", "--pointer"},
       "desktop delay 60 pointer output - clipboard"},
      {{"--all-screens", "--output", "shot.JPEG"}, "all-screens output shot.JPEG"},
      // Given twice: a flag is one flag, a value the last one given.
      {{"--desktop", "--desktop"}, "desktop"},
      {{"--delay", "1", "--window", "--delay", "2"}, "window delay 2"},
      {{"--region", "1,2,3x4", "--region", "5,6,7x8"}, "region 5,6,7x8"},
      {{"--screen", "A", "--screen", "B"}, "screen B"},
      // Qt's own options are Qt's, with their values.
      {{"-platform", "offscreen", "--desktop", "--qwindowtitle=T", "-reverse"}, "desktop"},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(Read(c.arguments), c.outcome.toStdString()) << Shown(c.arguments);
}

TEST_F(CommandLineOptionsTest, RefusesAMalformedCommandLineInOneLine) {
  const QString region = "--region needs X,Y,WxH with a width and a height of at least 1, ";
  const QString delay = "--delay needs a whole number of seconds from 0 to 60, ";
  const QString oneMode =
      "choose one of --desktop, --window, --all-screens, --screen, --region and --list-screens";
  const QString noMode =
      "say what to capture: --desktop, --window, --all-screens, --screen or --region";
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
      // The list and a setting of a capture.
      {{"--list-screens", "--pointer"}, "--list-screens takes no other option"},
      {{"--delay", "3", "--list-screens"}, "--list-screens takes no other option"},
      // How to capture, without what.
      {{"--delay", "5"}, noMode},
      {{"--pointer"}, noMode},
      {{"--output", "shot.png"}, noMode},
      {{"--clipboard"}, noMode},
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
  for (const TCase& c : cases)
    EXPECT_EQ(Read(c.arguments), (c.outcome + " (see kapto --help)").toStdString())
        << Shown(c.arguments);
}

}  // namespace
}  // namespace kapto
