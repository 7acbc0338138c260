// SPDX-License-Identifier: GPL-3.0-or-later
// What sway's layout tree (its IPC's get_tree answer, JSON) says about the
// focused window: the output it is on and its frame there.
#pragma once

#include <optional>
#include <string>

#include "platform/graphics/types.h"

namespace kapto {

struct TWindowFrame {
  std::string output;  // the output's name ("HEADLESS-1")
  TRect area;          // the frame, title bar and borders included, in the
                       // output's own logical pixels, cut to the output
};

// The focused window's frame; none when no window has the focus (an empty
// workspace) or the frame lies off its output. Raises EPlatformError when
// `tree` is not a layout tree.
std::optional<TWindowFrame> FocusedFrame(const std::string& tree);

// Whether a window of process `pid` is on screen.
bool ShowsWindowOf(const std::string& tree, long long pid);

// The id of the floating window of process `pid` that is on screen; none
// when it has none.
std::optional<long long> ShownFloatingWindowOf(const std::string& tree, long long pid);

}  // namespace kapto
