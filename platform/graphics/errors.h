// SPDX-License-Identifier: GPL-3.0-or-later
// Platform errors. Every failure of the platform layer is raised as an
// EPlatformError (or a subclass) carrying the platform's own message text;
// the main window's default error report shows what().
#pragma once

#include <stdexcept>
#include <string>

namespace kapto {

class EPlatformError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  // `message`, then on a line of its own what the system said about the
  // file (`errorNumber`, an errno value; 0 adds nothing):
  // "Stream write error\n/home/me/a.gif: No space left on device".
  EPlatformError(const std::string& message, const std::string& path, int errorNumber);

  // That second line, or empty.
  const std::string& SystemReason() const { return reason_; }

 private:
  std::string reason_;
};

// Stream failures: "Stream write error", "Stream read error".
class EStreamError : public EPlatformError {
 public:
  using EPlatformError::EPlatformError;
};

// A file that cannot be created: "Cannot create file %s" with the full
// path, and what the system said when it said something.
class EFCreateError : public EStreamError {
 public:
  explicit EFCreateError(const std::string& path, int errorNumber = 0);
};

// A file that cannot be opened for reading: "Cannot open file %s", and what
// the system said.
class EFOpenError : public EStreamError {
 public:
  explicit EFOpenError(const std::string& path, int errorNumber = 0);
};

// A graphic that cannot be read or made ("Bitmap image is not valid", ...).
class EInvalidGraphic : public EPlatformError {
 public:
  using EPlatformError::EPlatformError;
};

// Assigning an object of one class to another that cannot take it:
// "Cannot assign a %s to a %s".
class EConvertError : public EPlatformError {
 public:
  EConvertError(const std::string& sourceClass, const std::string& targetClass);
};

// Resource exhaustion ("Out of system resources", "Out of memory").
class EOutOfResources : public EPlatformError {
 public:
  using EPlatformError::EPlatformError;
};

// Floating-point division by zero, raised where the platform's arithmetic
// would trap: "Floating point division by zero".
class EZeroDivide : public EPlatformError {
 public:
  EZeroDivide();
};

}  // namespace kapto
