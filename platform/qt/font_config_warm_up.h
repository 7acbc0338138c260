// SPDX-License-Identifier: GPL-3.0-or-later
// Loads the desktop's font configuration on a second thread while the
// program starts.
//
// The first window that shows text waits for the font configuration: on a
// Debian desktop that is some sixty configuration files read and parsed,
// about a sixth of the time from start to the window on the screen. Nothing
// before the main window's construction needs fonts, so the parse can run
// beside loading Qt's platform plugin instead of after it. Should Qt ask for
// fonts before the thread is through, the library builds its own copy and
// keeps one of the two (a little work lost, nothing wrong).
#pragma once

#include <thread>

namespace kapto {

class TFontConfigWarmUp {
 public:
  TFontConfigWarmUp();
  ~TFontConfigWarmUp();  // waits for the thread
  TFontConfigWarmUp(const TFontConfigWarmUp&) = delete;
  TFontConfigWarmUp& operator=(const TFontConfigWarmUp&) = delete;

 private:
  std::thread thread_;
};

}  // namespace kapto
