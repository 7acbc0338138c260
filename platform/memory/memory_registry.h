// SPDX-License-Identifier: GPL-3.0-or-later
// An in-memory registry for unit tests: one key's string values, a log of
// what was written in order, and switches for the failures a real store has.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/registry.h"

namespace kapto {

class TMemoryRegistry final : public TRegistry {
 public:
  bool OpenKey(const std::string& key, bool canCreate) override {
    if (failOpen || (!keyExists && !canCreate)) return false;
    keyExists = true;
    openedKey = key;
    open = true;
    return true;
  }
  std::string ReadString(const std::string& name) override {
    if (name == nonStringValue) throw ERegistryException("Invalid data type for '" + name + "'");
    const auto found = values.find(name);
    return found == values.end() ? std::string() : found->second;
  }
  void WriteString(const std::string& name, const std::string& value) override {
    if (name == failWriteOf) throw ERegistryException("Failed to set data for '" + name + "'");
    values[name] = value;
    written.emplace_back(name, value);
  }
  void CloseKey() override { open = false; }

  std::map<std::string, std::string> values;
  std::vector<std::pair<std::string, std::string>> written;
  std::string openedKey;
  bool keyExists = false;
  bool open = false;
  bool failOpen = false;
  std::string nonStringValue;  // reading this value fails as a wrong type
  std::string failWriteOf;     // writing this value fails
};

}  // namespace kapto
