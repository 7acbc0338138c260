// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/command_line_options.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <cstdio>
#include <optional>
#include <vector>

namespace kapto {
namespace {

const char* const Description = QT_TRANSLATE_NOOP(
    "kapto::TCommandLine",
    "Captures the screen or a window, to view, crop, copy, print or export as JPEG, BMP, GIF or "
    "PNG.\n"
    "\n"
    "Without a capture option the window opens. With one, Kapto captures at once, without its "
    "window, and saves the picture as a new PNG file in your pictures folder (its path is "
    "printed), to --output or to the clipboard.\n"
    "\n"
    "Exit status: 0 done; 1 the capture failed (no way to capture on this desktop, refused, no "
    "window in front, unknown screen); 2 a usage error (unknown option, a malformed or empty "
    "region); 3 cancelled by the user; 4 the file could not be written (an old file of that name "
    "is left as it was).");

// A text of this file in the user's language.
QString Text(const char* english) {
  return QCoreApplication::translate("kapto::TCommandLine", english);
}

// Said while the translations are installed, with the hint.
[[noreturn]] void Usage(const QString& message) {
  throw ECommandLineUsage{
      Text(QT_TRANSLATE_NOOP("kapto::TCommandLine", "%1 (see kapto --help)")).arg(message)};
}

// The values of the options that take one, checked.

std::string ScreenName(const QString& value) {
  if (value.isEmpty())
    Usage(Text(QT_TRANSLATE_NOOP("kapto::TCommandLine", "--screen needs a screen's name")));
  return value.toStdString();
}

TRect Region(const QString& value) {
  const std::optional<TRect> area = ParseRegion(value.toStdString());
  if (!area)
    Usage(Text(QT_TRANSLATE_NOOP("kapto::TCommandLine",
                                 "--region needs X,Y,WxH with a width and a height of at least 1, "
                                 "not \"%1\""))
              .arg(value));
  return *area;
}

int DelaySeconds(const QString& value) {
  bool number = false;
  const int seconds = value.toInt(&number);
  if (!number || seconds < 0 || seconds > 60)
    Usage(
        Text(QT_TRANSLATE_NOOP("kapto::TCommandLine",
                               "--delay needs a whole number of seconds from 0 to 60, not \"%1\""))
            .arg(value));
  return seconds;
}

std::string OutputFile(const QString& value) {
  static const QStringList known = {"png", "jpg", "jpeg", "bmp", "gif"};
  if (value.isEmpty())
    Usage(Text(QT_TRANSLATE_NOOP("kapto::TCommandLine",
                                 "--output needs a file name, or - for standard output")));
  if (value != "-" && !known.contains(QFileInfo(value).suffix().toLower()))
    Usage(Text(QT_TRANSLATE_NOOP(
                   "kapto::TCommandLine",
                   "--output's file must end in .png, .jpg, .jpeg, .bmp or .gif: \"%1\""))
              .arg(value));
  return value.toStdString();
}

// What an option is for: it chooses what to capture, sets something of the
// capture, or asks for the list of screens instead.
enum class TRole { Mode, Setting, List };

struct TOption {
  const char* name;
  const char* valueName;  // nullptr for a flag
  const char* help;       // untranslated; nullptr keeps it out of --help
  TRole role;
  std::optional<TCaptureMode> mode;  // what a Mode captures
  // What it sets on the capture from its value; nullptr: nothing more.
  void (*set)(TCaptureRequest& request, const QString& value);
};

// Every option of ours, in the order --help lists them and their values
// are checked. --select-region is a bare --region (see OurArguments).
const TOption Options[] = {
    {"desktop", nullptr, QT_TRANSLATE_NOOP("kapto::TCommandLine", "Capture the primary screen."),
     TRole::Mode, TCaptureMode::Desktop, nullptr},
    {"window", nullptr,
     QT_TRANSLATE_NOOP("kapto::TCommandLine", "Capture the window in front, with its frame."),
     TRole::Mode, TCaptureMode::Window, nullptr},
    {"all-screens", nullptr,
     QT_TRANSLATE_NOOP("kapto::TCommandLine", "Capture every screen as the desktop lays them out."),
     TRole::Mode, TCaptureMode::AllScreens, nullptr},
    {"screen", "NAME",
     QT_TRANSLATE_NOOP("kapto::TCommandLine",
                       "Capture the screen called NAME (see --list-screens)."),
     TRole::Mode, TCaptureMode::Screen,
     [](TCaptureRequest& request, const QString& value) { request.screen = ScreenName(value); }},
    {"region", "X,Y,WxH",
     QT_TRANSLATE_NOOP(
         "kapto::TCommandLine",
         "Capture the rectangle of the desktop W by H device pixels from X,Y. Without a value: "
         "drag "
         "a region on a frozen picture of the screen (Return accepts, Escape cancels)."),
     TRole::Mode, TCaptureMode::Area,
     [](TCaptureRequest& request, const QString& value) { request.area = Region(value); }},
    {"select-region", nullptr, nullptr, TRole::Mode, TCaptureMode::SelectedRegion, nullptr},
    {"delay", "SECONDS",
     QT_TRANSLATE_NOOP("kapto::TCommandLine", "Wait SECONDS (0 to 60) before capturing."),
     TRole::Setting, std::nullopt,
     [](TCaptureRequest& request, const QString& value) {
       request.delaySeconds = DelaySeconds(value);
     }},
    {"pointer", nullptr,
     QT_TRANSLATE_NOOP("kapto::TCommandLine",
                       "Show the mouse pointer in the picture, where the desktop "
                       "offers it."),
     TRole::Setting, std::nullopt,
     [](TCaptureRequest& request, const QString&) { request.pointer = true; }},
    {"output", "FILE",
     QT_TRANSLATE_NOOP(
         "kapto::TCommandLine",
         "Write the picture to FILE: PNG, JPEG (.jpg, .jpeg), BMP or GIF by its extension; - "
         "writes PNG to standard output."),
     TRole::Setting, std::nullopt,
     [](TCaptureRequest& request, const QString& value) { request.output = OutputFile(value); }},
    {"clipboard", nullptr,
     QT_TRANSLATE_NOOP("kapto::TCommandLine", "Put the picture on the clipboard."), TRole::Setting,
     std::nullopt, [](TCaptureRequest& request, const QString&) { request.clipboard = true; }},
    {"list-screens", nullptr,
     QT_TRANSLATE_NOOP("kapto::TCommandLine",
                       "List the screens: name, WxH+X+Y in device pixels, scale, primary."),
     TRole::List, std::nullopt, nullptr},
};

QCommandLineOption ParserOption(const TOption& option) {
  QCommandLineOption parsed(option.name);
  if (option.valueName) parsed.setValueName(option.valueName);
  if (option.help)
    parsed.setDescription(Text(option.help));
  else
    parsed.setFlags(QCommandLineOption::HiddenFromHelp);
  return parsed;
}

// The options of `role` given on the command line.
std::vector<const TOption*> Given(const QCommandLineParser& parser, TRole role) {
  std::vector<const TOption*> given;
  for (const TOption& option : Options)
    if (option.role == role && parser.isSet(option.name)) given.push_back(&option);
  return given;
}

// One capture mode or the list of screens at most; settings only with a
// capture mode. The list is checked before a missing mode: it is the mode
// the user chose.
void CheckCombination(std::size_t modes, bool list, bool settings) {
  if (modes + (list ? 1 : 0) > 1)
    Usage(Text(QT_TRANSLATE_NOOP("kapto::TCommandLine",
                                 "choose one of --desktop, --window, --all-screens, --screen, "
                                 "--region and --list-screens")));
  if (list && settings)
    Usage(Text(QT_TRANSLATE_NOOP("kapto::TCommandLine", "--list-screens takes no other option")));
  if (modes == 0 && settings)
    Usage(Text(QT_TRANSLATE_NOOP(
        "kapto::TCommandLine",
        "say what to capture: --desktop, --window, --all-screens, --screen or --region")));
}

// What the parsed options ask for.
TCommandLine Chosen(const QCommandLineParser& parser) {
  const std::vector<const TOption*> modes = Given(parser, TRole::Mode);
  const bool list = !Given(parser, TRole::List).empty();
  CheckCombination(modes.size(), list, !Given(parser, TRole::Setting).empty());
  TCommandLine result;
  result.listScreens = list;
  if (modes.empty()) return result;
  TCaptureRequest request;
  request.mode = *modes.front()->mode;
  for (const TOption& option : Options)
    if (option.set && parser.isSet(option.name)) option.set(request, parser.value(option.name));
  result.capture = request;
  return result;
}

// Qt's own options, which QGuiApplication takes out of the arguments later:
// the first ones take a value.
const QStringList QtValueOptions = {
    "platform",    "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "style",  "stylesheet",
    "display",     "geometry",           "title",         "name",   "qmljsdebugger"};
const QStringList QtFlags = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

QString OptionName(const QString& argument) {
  QString name = argument;
  while (name.startsWith('-')) name.remove(0, 1);
  return name.section('=', 0, 0);
}

// The arguments for our parser: Qt's own options left out; a bare --region
// (no X,Y,WxH after it) turned into --select-region.
QStringList OurArguments(const QStringList& arguments) {
  QStringList ours{arguments.value(0)};
  for (int i = 1; i < arguments.size(); ++i) {
    const QString& a = arguments[i];
    const bool option = a.startsWith('-') && a.size() > 1;
    const QString name = OptionName(a);
    if (option && QtValueOptions.contains(name)) {
      if (!a.contains('=')) ++i;  // and its value
      continue;
    }
    if (option && QtFlags.contains(name)) continue;
    if (a == "--region") {
      const QString next = arguments.value(i + 1);
      // A value, unless the next word is another option ("-10,0,5x5" is a value).
      const bool valued = i + 1 < arguments.size() &&
                          (!next.startsWith('-') || (next.size() > 1 && next[1].isDigit()));
      if (!valued) {
        ours << "--select-region";
        continue;
      }
      ours << ("--region=" + next);
      ++i;
      continue;
    }
    ours << a;
  }
  return ours;
}

}  // namespace

std::optional<TRect> ParseRegion(const std::string& text) {
  static const QRegularExpression pattern(R"(^(-?\d{1,6}),(-?\d{1,6}),(\d{1,6})x(\d{1,6})$)");
  const QRegularExpressionMatch m = pattern.match(QString::fromStdString(text));
  if (!m.hasMatch()) return std::nullopt;
  const int x = m.captured(1).toInt(), y = m.captured(2).toInt();
  const int w = m.captured(3).toInt(), h = m.captured(4).toInt();
  if (w <= 0 || h <= 0) return std::nullopt;
  return Rect(x, y, x + w, y + h);
}

TCommandLine ReadArguments(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(Text(Description));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  for (const TOption& option : Options) parser.addOption(ParserOption(option));
  const bool parsed = parser.parse(OurArguments(arguments));
  if (parser.isSet(version)) {
    std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                qPrintable(QCoreApplication::applicationVersion()));
    return {ExitDone};
  }
  // --help-all, which the parser adds, gets the same text: Qt's own
  // options are not for this program's users.
  if (parser.isSet(help) || parser.isSet("help-all")) {
    std::fputs(qPrintable(parser.helpText()), stdout);
    return {ExitDone};
  }
  if (!parsed) Usage(parser.errorText());
  if (!parser.positionalArguments().isEmpty())
    Usage(Text(QT_TRANSLATE_NOOP("kapto::TCommandLine", "unexpected argument \"%1\""))
              .arg(parser.positionalArguments().constFirst()));
  return Chosen(parser);
}

}  // namespace kapto
