// SPDX-License-Identifier: GPL-3.0-or-later
// GoogleTest entry for the widget tests: a QApplication on the offscreen
// platform, so that no display is needed.
#include <gmock/gmock.h>

#include <QApplication>

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // No session bus, so no desktop's notification area: the same desktop
  // wherever the tests run.
  qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
  QApplication application(argc, argv);
  QApplication::setApplicationName("Kapto");
  QApplication::setQuitOnLastWindowClosed(false);
  ::testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
