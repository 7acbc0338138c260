// SPDX-License-Identifier: GPL-3.0-or-later
// A capture made from the command line: no main window and no pause; the
// picture goes to a file, to standard output or to the clipboard, messages
// to standard error.
#pragma once

#include "app/cli/command_line.h"

namespace kapto {

// Runs `request` and returns its exit status (TExitStatus). `argc` and
// `argv` go to the toolkit's application object, which this makes.
int RunCommandLineCapture(const TCaptureRequest& request, int argc, char** argv);

// Prints one line per screen: name, WxH+X+Y in device pixels, scale, and
// "primary" on the primary one. Returns the exit status.
int ListScreens(int argc, char** argv);

}  // namespace kapto
