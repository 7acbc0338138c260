// SPDX-License-Identifier: GPL-3.0-or-later
// A stored hint "short|long": the short part is the tooltip, the long part
// goes to the status bar. Without a bar the whole text serves both.
#pragma once

#include <string>

namespace kapto {

struct THintParts {
  std::string tooltip;
  std::string status;
};

THintParts SplitHint(const std::string& hint);

}  // namespace kapto
