// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/settings_registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace kapto {
namespace {

// Makes an empty store for a key that is to be created, as a registry key
// exists once opened with creation.
void CreateStore(const QSettings& settings) {
  const QFileInfo file(settings.fileName());
  if (!file.isAbsolute() || file.exists()) return;  // a Windows registry path
  // Opening a file for writing does not create its directories, so they must exist first.
  QDir().mkpath(file.absolutePath());
  QFile(file.absoluteFilePath()).open(QIODevice::WriteOnly);
}

}  // namespace

// Empty parts are skipped, so a leading backslash does no harm: "\Software\Org\App" still gives
// three parts. A refused key leaves the one already open in place, as settings_ is replaced only
// on success.
bool TSettingsRegistry::OpenKey(const std::string& key, bool canCreate) {
  const QStringList parts = QString::fromStdString(key).split('\\', Qt::SkipEmptyParts);
  if (parts.size() != 3 || parts[0].compare("Software", Qt::CaseInsensitive) != 0) return false;
  auto settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                              parts[1], parts[2]);
  const QFileInfo file(settings->fileName());
  if (file.isAbsolute() && !file.exists()) {
    if (!canCreate) return false;
    CreateStore(*settings);
  }
  settings_ = std::move(settings);
  return true;
}

std::string TSettingsRegistry::ReadString(const std::string& name) {
  if (!settings_) throw ERegistryException("Failed to get data for '" + name + "'");
  const QVariant value = settings_->value(QString::fromStdString(name));
  // A missing value reads as an empty string, just like one stored empty.
  if (!value.isValid()) return {};
  // An unquoted comma in the .conf file makes QSettings return a string list, which is refused
  // here rather than turned into an empty string.
  if (value.typeId() != QMetaType::QString)
    throw ERegistryException("Invalid data type for '" + name + "'");
  return value.toString().toStdString();
}

void TSettingsRegistry::WriteString(const std::string& name, const std::string& value) {
  if (!settings_) throw ERegistryException("Failed to set data for '" + name + "'");
  // QSettings buffers the value; CloseKey is where a failed write is reported.
  settings_->setValue(QString::fromStdString(name), QString::fromStdString(value));
}

void TSettingsRegistry::CloseKey() {
  if (!settings_) return;
  // Moving the store out first leaves the key closed even when the check below throws; a second
  // CloseKey then does nothing.
  const auto settings = std::move(settings_);
  settings->sync();
  if (settings->status() != QSettings::NoError)
    throw ERegistryException("Failed to write the settings to " +
                             settings->fileName().toStdString());
}

}  // namespace kapto
