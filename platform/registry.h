// SPDX-License-Identifier: GPL-3.0-or-later
// The stored settings: a key of string values under the current user's
// hive. Opening with creation makes the key when it is missing; a missing
// value reads as empty text; writes are in the store once the key is closed.
#pragma once

#include <string>

#include "platform/graphics/errors.h"

namespace kapto {

// A value that cannot be read or written ("Invalid data type for 'Left'",
// "Failed to set data for 'Top'").
class ERegistryException : public EPlatformError {
 public:
  using EPlatformError::EPlatformError;
};

class TRegistry {
 public:
  virtual ~TRegistry() = default;
  // Opens a key such as "Software\\Varnel\\kapto"; false when it cannot.
  virtual bool OpenKey(const std::string& key, bool canCreate) = 0;
  // Raises ERegistryException when the value holds something other than text.
  virtual std::string ReadString(const std::string& name) = 0;
  virtual void WriteString(const std::string& name, const std::string& value) = 0;
  virtual void CloseKey() = 0;
};

}  // namespace kapto
