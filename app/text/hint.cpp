// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/text/hint.h"

namespace kapto {

THintParts SplitHint(const std::string& hint) {
  const auto bar = hint.find('|');
  if (bar == std::string::npos) return {hint, hint};
  // The long part runs to a second bar, if any.
  const auto end = hint.find('|', bar + 1);
  return {hint.substr(0, bar),
          hint.substr(bar + 1, end == std::string::npos ? end : end - bar - 1)};
}

}  // namespace kapto
