// SPDX-License-Identifier: GPL-3.0-or-later
// THelp over an HTML help book opened in the user's browser. The help file
// name "Kapto.hlp" stands for the book "kapto.html", looked for beside the
// program, in ../share/kapto and in the data directories; a topic is the
// element id the browser jumps to (#general). $BROWSER, when set, is the
// browser; otherwise the desktop's handler for the file opens it. A book or
// browser that cannot be found gets a message box of its own.
#pragma once

#include <QString>

#include "platform/help.h"

namespace kapto {

class TDesktopHelp final : public THelp {
 public:
  void SetHelpFile(const std::string& fileName) override;
  void HelpJump(const std::string& topic) override;

  // The book's name for a help file name: "Kapto.hlp" -> "kapto.html".
  static QString BookName(const std::string& fileName);

 private:
  QString book_;
};

}  // namespace kapto
