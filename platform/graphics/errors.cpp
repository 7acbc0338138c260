// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/graphics/errors.h"

#include <system_error>

namespace kapto {
namespace {

// Composes the texts that platform exceptions carry. Reason() turns a path and an errno value into
// a line, and WithReason() puts it under the message; an error number of 0 gives no line, so the
// message stands alone.
std::string Reason(const std::string& path, int errorNumber) {
  if (errorNumber == 0) return {};
  return path + ": " + std::generic_category().message(errorNumber);
}

std::string WithReason(const std::string& message, const std::string& reason) {
  return reason.empty() ? message : message + "\n" + reason;
}

}  // namespace

// The base class is built before reason_, so the reason is composed twice rather than read from
// the member.
EPlatformError::EPlatformError(const std::string& message, const std::string& path, int errorNumber)
    : std::runtime_error(WithReason(message, Reason(path, errorNumber))),
      reason_(Reason(path, errorNumber)) {}

EFCreateError::EFCreateError(const std::string& path, int errorNumber)
    : EStreamError("Cannot create file " + path, path, errorNumber) {}

EFOpenError::EFOpenError(const std::string& path, int errorNumber)
    : EStreamError("Cannot open file " + path, path, errorNumber) {}

EConvertError::EConvertError(const std::string& sourceClass, const std::string& targetClass)
    : EPlatformError("Cannot assign a " + sourceClass + " to a " + targetClass) {}

EZeroDivide::EZeroDivide() : EPlatformError("Floating point division by zero") {}

}  // namespace kapto
