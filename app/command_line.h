// What the program does before its window: the command line and the check
// for a desktop to show the window on.
#pragma once

#include <optional>

namespace kapto {

// Answers `--version` and `--help` (also `-v`, `-h`, `-?`, `--help-all`) on standard
// output, and refuses to go on without a desktop (neither DISPLAY nor
// WAYLAND_DISPLAY set) with one line on standard error. Returns the status
// to end the program with, or nothing when the program is to start; other
// arguments are ignored. Needs no display and no application object.
std::optional<int> HandleCommandLine(int argc, char** argv);

}  // namespace kapto
