// SPDX-License-Identifier: GPL-3.0-or-later
// The one QApplication of a Qt test program, on the offscreen platform: no
// display needed.
#pragma once

#include <QApplication>

namespace kapto::testing {

// Starts it on first use and keeps it to the end of the process: destroying
// it among the other static objects at exit can crash.
inline void StartOffscreenApplication() {
  if (QApplication::instance() != nullptr) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "test";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
}

}  // namespace kapto::testing
