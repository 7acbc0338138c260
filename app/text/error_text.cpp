// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/text/error_text.h"

#include <span>
#include <string_view>

namespace kapto {

namespace {

// What closes a sentence, in UTF-8: Latin, the full- and half-width forms
// of Chinese and Japanese, the ellipsis, the guillemet that ends a French
// or Russian quotation, and the stops of other scripts (Greek, Armenian,
// Arabic, Urdu, Devanagari, Ethiopic).
constexpr std::string_view kSentenceEnds[] = {
    ".",  "!", "?", "…",      "‼", "⁇", "⁈", "⁉", "。", "．", "！",
    "？", "｡", "»", "\u037E", "։", "؟", "۔", "।", "॥",  "።",
};

// What may follow a sentence's end: closing quotes and brackets.
constexpr std::string_view kClosers[] = {
    "\"", "'",  ")",  "]",  "}",  "”",  "’",  "›",  "«",  "」", "』", "）",
    "］", "｝", "】", "〕", "〗", "〙", "〛", "〉", "》", "｣",  "＂", "＇",
};

// The length of the one of `suffixes` that `text` ends with, or 0.
std::size_t SuffixAmong(std::string_view text, std::span<const std::string_view> suffixes) {
  for (std::string_view suffix : suffixes)
    if (text.ends_with(suffix)) return suffix.size();
  return 0;
}

// Whether `line` ends in a sentence's closing punctuation, maybe followed
// by closing quotes or brackets.
bool ClosesSentence(std::string_view line) {
  while (const std::size_t closer = SuffixAmong(line, kClosers)) line.remove_suffix(closer);
  return SuffixAmong(line, kSentenceEnds) != 0;
}

void EndSentence(std::string& line) {
  if (!line.empty() && static_cast<unsigned char>(line.back()) > '.' && !ClosesSentence(line))
    line += '.';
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
