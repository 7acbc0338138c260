// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <cstdio>
#include <cstdlib>

#include "app/text/translations.h"

namespace kapto {
namespace {

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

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

// A malformed command line, said in one line.
struct EUsage {
  QString message;
};

// Said while the parser's translations are installed, with the hint.
[[noreturn]] void Usage(const QString& message) {
  throw EUsage{
      Text(QT_TRANSLATE_NOOP("kapto::TCommandLine", "%1 (see kapto --help)")).arg(message)};
}

TCommandLine ReadArguments(int argc, char** argv);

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

TCommandLine HandleCommandLine(int argc, char** argv) {
  TCommandLine result;
  // Without arguments there is nothing to parse: start-up stays as quick.
  if (argc > 1) {
    try {
      result = ReadArguments(argc, argv);
    } catch (const EUsage& usage) {
      std::fprintf(stderr, "kapto: %s\n", qPrintable(usage.message));
      return {ExitUsage};
    }
    if (result.status) return result;
  }
  if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
    QCoreApplication core(argc, argv);
    const TTranslations translations;
    std::fprintf(
        stderr, "kapto: %s\n",
        qPrintable(Text(QT_TRANSLATE_NOOP("kapto::TCommandLine",
                                          "needs an X11 or Wayland desktop and found none "
                                          "(neither DISPLAY nor WAYLAND_DISPLAY is set)"))));
    return {ExitCaptureFailed};
  }
  return result;
}

namespace {

TCommandLine ReadArguments(int argc, char** argv) {
  TCommandLine result;
  {
    // The parser reads the program's name and version from an application
    // object; a core one needs no display, and it is gone before the
    // window's.
    QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationName("kapto");
    QCoreApplication::setApplicationVersion(KAPTO_VERSION);
    QCommandLineParser parser;
    const TTranslations translations;
    parser.setApplicationDescription(Text(Description));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption desktop(
        "desktop", Text(QT_TRANSLATE_NOOP("kapto::TCommandLine", "Capture the primary screen.")));
    const QCommandLineOption window(
        "window", Text(QT_TRANSLATE_NOOP("kapto::TCommandLine",
                                         "Capture the window in front, with its frame.")));
    const QCommandLineOption allScreens(
        "all-screens",
        Text(QT_TRANSLATE_NOOP("kapto::TCommandLine",
                               "Capture every screen as the desktop lays them out.")));
    const QCommandLineOption screen(
        "screen",
        Text(QT_TRANSLATE_NOOP("kapto::TCommandLine",
                               "Capture the screen called NAME (see --list-screens).")),
        "NAME");
    const QCommandLineOption region(
        "region",
        Text(QT_TRANSLATE_NOOP(
            "kapto::TCommandLine",
            "Capture the rectangle of the desktop W by H device pixels from X,Y. Without a value: "
            "drag "
            "a region on a frozen picture of the screen (Return accepts, Escape cancels).")),
        "X,Y,WxH");
    QCommandLineOption selectRegion("select-region");
    selectRegion.setFlags(QCommandLineOption::HiddenFromHelp);
    const QCommandLineOption delay(
        "delay",
        Text(QT_TRANSLATE_NOOP("kapto::TCommandLine", "Wait SECONDS (0 to 60) before capturing.")),
        "SECONDS");
    const QCommandLineOption pointer(
        "pointer",
        Text(QT_TRANSLATE_NOOP("kapto::TCommandLine",
                               "Show the mouse pointer in the picture, where the desktop "
                               "offers it.")));
    const QCommandLineOption output(
        "output",
        Text(QT_TRANSLATE_NOOP(
            "kapto::TCommandLine",
            "Write the picture to FILE: PNG, JPEG (.jpg, .jpeg), BMP or GIF by its extension; - "
            "writes PNG to standard output.")),
        "FILE");
    const QCommandLineOption clipboard(
        "clipboard",
        Text(QT_TRANSLATE_NOOP("kapto::TCommandLine", "Put the picture on the clipboard.")));
    const QCommandLineOption listScreens(
        "list-screens", Text(QT_TRANSLATE_NOOP(
                            "kapto::TCommandLine",
                            "List the screens: name, WxH+X+Y in device pixels, scale, primary.")));
    parser.addOptions({desktop, window, allScreens, screen, region, selectRegion, delay, pointer,
                       output, clipboard, listScreens});
    const bool parsed = parser.parse(OurArguments(QCoreApplication::arguments()));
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

    std::optional<TCaptureRequest> request;
    int modes = 0;
    auto mode = [&](const QCommandLineOption& option, TCaptureMode m) {
      if (!parser.isSet(option)) return;
      ++modes;
      request = TCaptureRequest();
      request->mode = m;
    };
    mode(desktop, TCaptureMode::Desktop);
    mode(window, TCaptureMode::Window);
    mode(allScreens, TCaptureMode::AllScreens);
    mode(screen, TCaptureMode::Screen);
    mode(region, TCaptureMode::Area);
    mode(selectRegion, TCaptureMode::SelectedRegion);
    const bool list = parser.isSet(listScreens);
    if (modes + (list ? 1 : 0) > 1)
      Usage(Text(QT_TRANSLATE_NOOP("kapto::TCommandLine",
                                   "choose one of --desktop, --window, --all-screens, --screen, "
                                   "--region and --list-screens")));
    const bool captureOptions = parser.isSet(delay) || parser.isSet(pointer) ||
                                parser.isSet(output) || parser.isSet(clipboard);
    if (!request && captureOptions)
      Usage(Text(QT_TRANSLATE_NOOP(
          "kapto::TCommandLine",
          "say what to capture: --desktop, --window, --all-screens, --screen or --region")));
    if (list && captureOptions)
      Usage(Text(QT_TRANSLATE_NOOP("kapto::TCommandLine", "--list-screens takes no other option")));
    if (request) {
      if (request->mode == TCaptureMode::Screen) {
        request->screen = parser.value(screen).toStdString();
        if (request->screen.empty())
          Usage(Text(QT_TRANSLATE_NOOP("kapto::TCommandLine", "--screen needs a screen's name")));
      }
      if (request->mode == TCaptureMode::Area) {
        const std::optional<TRect> area = ParseRegion(parser.value(region).toStdString());
        if (!area)
          Usage(Text(QT_TRANSLATE_NOOP(
                         "kapto::TCommandLine",
                         "--region needs X,Y,WxH with a width and a height of at least 1, "
                         "not \"%1\""))
                    .arg(parser.value(region)));
        request->area = *area;
      }
      if (parser.isSet(delay)) {
        bool number = false;
        const int seconds = parser.value(delay).toInt(&number);
        if (!number || seconds < 0 || seconds > 60)
          Usage(Text(QT_TRANSLATE_NOOP(
                         "kapto::TCommandLine",
                         "--delay needs a whole number of seconds from 0 to 60, not \"%1\""))
                    .arg(parser.value(delay)));
        request->delaySeconds = seconds;
      }
      request->pointer = parser.isSet(pointer);
      request->clipboard = parser.isSet(clipboard);
      if (parser.isSet(output)) {
        const QString file = parser.value(output);
        const QString suffix = QFileInfo(file).suffix().toLower();
        static const QStringList known = {"png", "jpg", "jpeg", "bmp", "gif"};
        if (file.isEmpty())
          Usage(Text(QT_TRANSLATE_NOOP("kapto::TCommandLine",
                                       "--output needs a file name, or - for standard output")));
        if (file != "-" && !known.contains(suffix))
          Usage(Text(QT_TRANSLATE_NOOP(
                         "kapto::TCommandLine",
                         "--output's file must end in .png, .jpg, .jpeg, .bmp or .gif: \"%1\""))
                    .arg(file));
        request->output = file.toStdString();
      }
    }
    result.capture = request;
    result.listScreens = list;
  }
  return result;
}

}  // namespace

}  // namespace kapto
