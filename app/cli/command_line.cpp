// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/command_line.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

#include "app/cli/command_line_options.h"
#include "app/text/translations.h"

namespace kapto {
namespace {

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

// The parser reads the program's name and version from an application
// object; a core one needs no display, and it is gone before the window's.
TCommandLine ReadCommandLine(int argc, char** argv) {
  QCoreApplication core(argc, argv);
  QCoreApplication::setApplicationName("kapto");
  QCoreApplication::setApplicationVersion(KAPTO_VERSION);
  const TTranslations translations;
  return ReadArguments(QCoreApplication::arguments());
}

}  // namespace

TCommandLine HandleCommandLine(int argc, char** argv) {
  TCommandLine result;
  // Without arguments there is nothing to parse: start-up stays as quick.
  if (argc > 1) {
    try {
      result = ReadCommandLine(argc, argv);
    } catch (const ECommandLineUsage& usage) {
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
        qPrintable(QCoreApplication::translate("kapto::TCommandLine",
                                               "needs an X11 or Wayland desktop and found none "
                                               "(neither DISPLAY nor WAYLAND_DISPLAY is set)")));
    return {ExitCaptureFailed};
  }
  return result;
}

}  // namespace kapto
