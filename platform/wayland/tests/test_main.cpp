// SPDX-License-Identifier: GPL-3.0-or-later
// The D-Bus grabbers' tests run on a private session bus, in an
// application object's event loop as in the program.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "platform/wayland/tests/test_bus.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  kapto::test::TPrivateSessionBus bus;
  QCoreApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
