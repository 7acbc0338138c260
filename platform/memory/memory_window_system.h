// SPDX-License-Identifier: GPL-3.0-or-later
// An in-memory window system for unit tests: windows are rectangles on a
// TMemoryScreen, one of them (or none) in the foreground; Sleep records.
#pragma once

#include <map>
#include <vector>

#include "platform/memory/memory_screen.h"
#include "platform/window_system.h"

namespace kapto {

class TMemoryWindowSystem final : public TWindowSystem {
 public:
  explicit TMemoryWindowSystem(TMemoryScreen& screen) : screen_(screen) {}

  // A window whose outer rectangle (frame included) is `outer` on the screen.
  HWND AddWindow(const TRect& outer);
  // Forgets the window: a context for it then fails, as for a closed window.
  void RemoveWindow(HWND window) { windows_.erase(window); }
  void SetForeground(HWND window) { foreground_ = window; }

  HWND GetForegroundWindow() override { return foreground_; }
  std::unique_ptr<TDC> GetWindowDC(HWND window) override;
  void Sleep(unsigned milliseconds) override { sleeps.push_back(milliseconds); }

  std::vector<unsigned> sleeps;

 private:
  TMemoryScreen& screen_;
  std::map<HWND, TRect> windows_;
  HWND foreground_ = 0;
  HWND next_ = 1;
};

}  // namespace kapto
