// SPDX-License-Identifier: GPL-3.0-or-later
// Integer to text and back, as stored settings hold them: an optional minus
// sign and decimal digits.
#pragma once

#include <string>

#include "platform/graphics/errors.h"

namespace kapto {

// "'abc' is not a valid integer value".
class EIntegerText : public EPlatformError {
 public:
  explicit EIntegerText(const std::string& text);
};

std::string IntToStr(int value);
// Accepts an optional sign followed by digits and nothing else; raises
// EIntegerText otherwise, also when the value does not fit an int.
int StrToInt(const std::string& text);

}  // namespace kapto
