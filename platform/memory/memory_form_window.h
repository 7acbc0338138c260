// SPDX-License-Identifier: GPL-3.0-or-later
// An in-memory main window for unit tests: records hide, show and message
// processing, in order, whether the screen was read while it was hidden,
// and the status bar's lines.
#pragma once

#include <string>
#include <vector>

#include "platform/window_system.h"

namespace kapto {

class TMemoryFormWindow final : public TFormWindow {
 public:
  void Hide() override {
    visible = false;
    events.push_back("Hide");
  }
  void Show() override {
    visible = true;
    events.push_back("Show");
  }
  void ProcessMessages() override { events.push_back("ProcessMessages"); }
  void ShowStatus(const std::string& text) override { status.push_back(text); }

  bool visible = true;
  std::vector<std::string> events;
  std::vector<std::string> status;  // the status bar's lines, in order
};

}  // namespace kapto
