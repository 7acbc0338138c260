/*
 * Ends an error message with a full stop, judging by its last byte.
 */
#include "app/error_text.h"

namespace kapto {

std::string ErrorReportText(std::string message) {
  // Unsigned, so a last UTF-8 byte of 0x80 or more counts as above '.'.
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') message += '.';
  return message;
}

}  // namespace kapto
