#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

#include "app/translations.h"

namespace kapto {
namespace {

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

// `--version` or `--help`: prints the answer and returns the status.
std::optional<int> AnswerOptions(int argc, char** argv) {
  // The parser reads the program's name and version from an application
  // object; a core one needs no display, and it is gone before the window's.
  QCoreApplication core(argc, argv);
  QCoreApplication::setApplicationName("kapto");
  QCoreApplication::setApplicationVersion(KAPTO_VERSION);
  const TTranslations translations;
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QCoreApplication::translate("kapto::TCommandLine",
                                  "Captures the screen or a window, to view, crop, copy, print "
                                  "or export as JPEG, BMP, GIF or PNG."));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  // Unknown options are ignored, as every other argument is.
  parser.parse(QCoreApplication::arguments());
  if (parser.isSet(version)) {
    std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                qPrintable(QCoreApplication::applicationVersion()));
    return 0;
  }
  // --help-all, which the parser adds, gets the same text: Qt's own options
  // are not for this program's users.
  if (parser.isSet(help) || parser.isSet("help-all")) {
    std::fputs(qPrintable(parser.helpText()), stdout);
    return 0;
  }
  return std::nullopt;
}

}  // namespace

std::optional<int> HandleCommandLine(int argc, char** argv) {
  // Without arguments there is nothing to parse: start-up stays as quick.
  if (argc > 1) {
    if (std::optional<int> status = AnswerOptions(argc, argv)) return status;
  }
  if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
    QCoreApplication core(argc, argv);
    const TTranslations translations;
    std::fprintf(
        stderr, "kapto: %s\n",
        qPrintable(QCoreApplication::translate("kapto::TCommandLine",
                                               "needs an X11 or Wayland desktop and found none "
                                               "(neither DISPLAY nor WAYLAND_DISPLAY is set)")));
    return 1;
  }
  return std::nullopt;
}

}  // namespace kapto
