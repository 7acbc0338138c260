// SPDX-License-Identifier: GPL-3.0-or-later
// The registry over QSettings, on real files under a private config home.
#include "platform/qt/settings_registry.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace kapto {
namespace {

// QSettings reads $XDG_CONFIG_HOME once per process, so the tests share one
// config home and start from an empty one each.
class SettingsRegistryTest : public ::testing::Test {
 protected:
  // Runs before the first fixture is built, so the variable is in place before a test opens a
  // store; home has to exist by then because its path is the value.
  static void SetUpTestSuite() {
    home = new QTemporaryDir;
    qputenv("XDG_CONFIG_HOME", home->path().toUtf8());
  }
  static void TearDownTestSuite() { delete home; }
  // Runs before each test body and deletes the store's folder, so that what one test left there,
  // such as the directory standing at File(), cannot reach the next.
  SettingsRegistryTest() { QDir(home->path() + "/Varnel").removeRecursively(); }
  QString File() const { return home->path() + "/Varnel/kapto.conf"; }
  QByteArray Contents() const {
    QFile file(File());
    file.open(QIODevice::ReadOnly);
    return file.readAll();
  }

  static inline QTemporaryDir* home = nullptr;
  TSettingsRegistry registry;
};

TEST_F(SettingsRegistryTest, OpeningWithCreationMakesAnEmptyStore) {
  // Has to come before the call that creates the store, since a store that exists can be opened
  // without creation.
  EXPECT_FALSE(registry.OpenKey("Software\\Varnel\\kapto", false));
  ASSERT_TRUE(registry.OpenKey("Software\\Varnel\\kapto", true));
  EXPECT_TRUE(QFile::exists(File()));
  EXPECT_EQ(registry.ReadString("Top"), "");
  registry.CloseKey();
  EXPECT_TRUE(Contents().trimmed().isEmpty());
}

TEST_F(SettingsRegistryTest, WrittenValuesAreInTheFileOnceClosedAndReadBack) {
  ASSERT_TRUE(registry.OpenKey("Software\\Varnel\\kapto", true));
  registry.WriteString("Top", "20");
  registry.WriteString("Left", "-10");
  registry.CloseKey();
  EXPECT_TRUE(Contents().contains("Top=20"));
  EXPECT_TRUE(Contents().contains("Left=-10"));

  // A second registry does the reading, so the value has to come from the store and not from
  // anything the first object holds.
  TSettingsRegistry again;
  ASSERT_TRUE(again.OpenKey("Software\\Varnel\\kapto", false));
  EXPECT_EQ(again.ReadString("Left"), "-10");
  again.CloseKey();
}

TEST_F(SettingsRegistryTest, AValueThatIsNotTextFailsTheRead) {
  QDir().mkpath(home->path() + "/Varnel");
  QFile file(File());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // In the INI format of QSettings an unquoted comma splits a value, so this one loads as a list
  // of 1 and 2 rather than as one text.
  file.write("[General]\nLeft=1, 2\n");
  file.close();
  ASSERT_TRUE(registry.OpenKey("Software\\Varnel\\kapto", false));
  EXPECT_THROW(registry.ReadString("Left"), ERegistryException);
}

TEST_F(SettingsRegistryTest, AStoreThatCannotBeWrittenFailsTheClose) {
  // A directory where the file should be: no rights help against that.
  ASSERT_TRUE(QDir().mkpath(File()));
  // Opening still succeeds here; the failure surfaces only when CloseKey has to get the value into
  // the file.
  ASSERT_TRUE(registry.OpenKey("Software\\Varnel\\kapto", true));
  registry.WriteString("Top", "1");
  EXPECT_THROW(registry.CloseKey(), ERegistryException);
}

TEST_F(SettingsRegistryTest, KeysOutsideSoftwareOrgAppAreRefused) {
  EXPECT_FALSE(registry.OpenKey("Varnel\\kapto", true));
  EXPECT_FALSE(registry.OpenKey("Hardware\\Varnel\\kapto", true));
}

}  // namespace
}  // namespace kapto
