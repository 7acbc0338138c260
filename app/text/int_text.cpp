// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/text/int_text.h"

#include <charconv>

namespace kapto {

// Converts between int and decimal text on top of the standard library, raising an error that
// quotes the rejected text.
EIntegerText::EIntegerText(const std::string& text)
    : EPlatformError("'" + text + "' is not a valid integer value") {}

std::string IntToStr(int value) {
  return std::to_string(value);
}

int StrToInt(const std::string& text) {
  const char* first = text.data();
  const char* last = first + text.size();
  if (first != last && *first == '+') ++first;  // from_chars takes only '-'
  // Without this check "+-5" would pass as -5, because the plus is already skipped.
  if (first == last || *first == '+' || (*first == '-' && first != text.data()))
    throw EIntegerText(text);
  int value = 0;
  const auto [end, error] = std::from_chars(first, last, value);
  // "12a" stops before the end; 2147483648 sets the error.
  if (error != std::errc() || end != last) throw EIntegerText(text);
  return value;
}

}  // namespace kapto
