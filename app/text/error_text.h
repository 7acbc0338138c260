// SPDX-License-Identifier: GPL-3.0-or-later
// The text of the default error report: the exception's message, with a
// full stop added to each line whose last character sorts after ".".
#pragma once

#include <string>

namespace kapto {

std::string ErrorReportText(std::string message);

}  // namespace kapto
