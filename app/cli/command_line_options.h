// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's options, every one in one table (its name, value, help
// text and what it sets), and the checks between them: one capture mode at
// most, settings only with a mode, values in range.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

#include "app/cli/command_line.h"
#include "platform/graphics/types.h"

namespace kapto {

// A malformed command line, said in one line in the user's language.
struct ECommandLineUsage {
  QString message;
};

// Reads `arguments` (the program's name first). Qt's own options are left
// out for Qt. Answers --version and --help on standard output (status
// ExitDone); throws ECommandLineUsage for a malformed command line. Needs
// the application object, with the program's name and version set; the
// texts come in the language of the translations installed.
TCommandLine ReadArguments(const QStringList& arguments);

// "X,Y,WxH" in device pixels; nothing when malformed or empty.
std::optional<TRect> ParseRegion(const std::string& text);

}  // namespace kapto
