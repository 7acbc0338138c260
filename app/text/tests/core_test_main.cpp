// SPDX-License-Identifier: GPL-3.0-or-later
// GoogleTest entry for the texts' tests: translators are installed on the
// application object, so one must exist; no window is needed.
#include <gtest/gtest.h>

#include <QCoreApplication>

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
