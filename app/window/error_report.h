// SPDX-License-Identifier: GPL-3.0-or-later
// The default error report: a modal message box titled with the
// application's title, with the error icon and OK; the message also goes
// to the standard error.
#pragma once

#include <string>

class QWidget;

namespace kapto {

void ShowErrorReport(QWidget* owner, const std::string& message);

}  // namespace kapto
