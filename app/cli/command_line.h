// SPDX-License-Identifier: GPL-3.0-or-later
// What the program does before its window: the command line and the check
// for a desktop to show the window on.
#pragma once

#include <optional>
#include <string>

#include "platform/graphics/types.h"

namespace kapto {

// The exit statuses of a capture from the command line.
enum TExitStatus {
  ExitDone = 0,
  ExitCaptureFailed = 1,  // no capture path, refused, no window in front, unknown screen
  ExitUsage = 2,          // unknown option, a malformed or empty region
  ExitCancelled = 3,      // the user cancelled (the region selection, the desktop's dialog)
  ExitNotWritten = 4,     // the file could not be written; an old one is untouched
};

enum class TCaptureMode { Desktop, Window, AllScreens, Screen, Area, SelectedRegion };

// A capture asked for on the command line.
struct TCaptureRequest {
  TCaptureMode mode = TCaptureMode::Desktop;
  std::string screen;  // --screen NAME
  TRect area;          // --region X,Y,WxH: the desktop's device pixels
  int delaySeconds = 0;
  bool pointer = false;
  std::optional<std::string> output;  // a file, or "-" for standard output
  bool clipboard = false;
};

// What the command line asks for: an answer already given (the status to
// end with), a capture, the list of screens, or the window. Every field has
// its default, so that `{ExitUsage}` is a whole answer.
struct TCommandLine {
  std::optional<int> status = std::nullopt;
  std::optional<TCaptureRequest> capture = std::nullopt;
  bool listScreens = false;
};

// Answers `--version` and `--help` (also `-v`, `-h`, `-?`, `--help-all`) on
// standard output, reads a capture request, refuses a malformed command line
// (status 2, one line on standard error) and refuses to go on without a
// desktop (neither DISPLAY nor WAYLAND_DISPLAY set; status 1). Qt's own
// options (-platform, -qwindowtitle, ...) are left to Qt. Needs no display
// and no application object.
TCommandLine HandleCommandLine(int argc, char** argv);

}  // namespace kapto
