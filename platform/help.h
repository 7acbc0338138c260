// SPDX-License-Identifier: GPL-3.0-or-later
// The help system: a help file and a jump to one of its topics. A file that
// cannot be found is reported by the help system itself, not raised.
#pragma once

#include <string>

namespace kapto {

class THelp {
 public:
  virtual ~THelp() = default;
  virtual void SetHelpFile(const std::string& fileName) = 0;
  virtual void HelpJump(const std::string& topic) = 0;
};

}  // namespace kapto
