// SPDX-License-Identifier: GPL-3.0-or-later
// The text of the default error report: the exception's message, each line
// a sentence. A line gets a full stop when its last character sorts after
// "." and it does not already close a sentence in some script: ".", "!",
// "?", "…", "。", "！", "？", "»" and the like, maybe followed by closing
// quotes or brackets. A line ending in a space, a bracket or a character
// sorting before "." is left as it is.
#pragma once

#include <string>

namespace kapto {

std::string ErrorReportText(std::string message);

}  // namespace kapto
