// SPDX-License-Identifier: GPL-3.0-or-later
// The X visual the program's windows are drawn in, settled before the
// toolkit starts (it reads the choice from its command line only). On an
// 8-bit PseudoColor screen the toolkit's windows stay black and its text
// fields crash: a deeper true-colour visual of the same screen is taken
// instead, and without one the program says why it cannot run.
#pragma once

#include <string>
#include <vector>

namespace kapto {

// The arguments to add to the toolkit's command line: none when Qt runs on
// Wayland, cannot reach the X server (it then says so itself) or can draw
// in the root visual. Raises EPlatformError, with a message for the user,
// when the screen offers no visual the window can be drawn in.
std::vector<std::string> ToolkitVisualArguments();

}  // namespace kapto
