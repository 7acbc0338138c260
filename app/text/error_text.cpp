// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/text/error_text.h"

namespace kapto {

namespace {

void EndSentence(std::string& line) {
  if (!line.empty() && static_cast<unsigned char>(line.back()) > '.') line += '.';
}

}  // namespace

std::string ErrorReportText(std::string message) {
  // Each line on its own: a second line holds what the system said.
  std::string text;
  std::size_t start = 0;
  for (std::size_t end; (end = message.find('\n', start)) != std::string::npos; start = end + 1) {
    std::string line = message.substr(start, end - start);
    EndSentence(line);
    text += line + '\n';
  }
  std::string last = message.substr(start);
  EndSentence(last);
  return text + last;
}

}  // namespace kapto
