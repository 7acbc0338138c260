// SPDX-License-Identifier: GPL-3.0-or-later
// TRegistry over QSettings in the platform's native format: a key
// "Software\<organisation>\<application>" is the user-scope store of that
// organisation and application ($XDG_CONFIG_HOME/<organisation>/
// <application>.conf on Linux, the same registry key on Windows).
#pragma once

#include <QSettings>
#include <memory>

#include "platform/registry.h"

namespace kapto {

class TSettingsRegistry final : public TRegistry {
 public:
  bool OpenKey(const std::string& key, bool canCreate) override;
  std::string ReadString(const std::string& name) override;
  void WriteString(const std::string& name, const std::string& value) override;
  void CloseKey() override;

 private:
  std::unique_ptr<QSettings> settings_;
};

}  // namespace kapto
