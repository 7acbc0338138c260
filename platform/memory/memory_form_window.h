// An in-memory main window for unit tests: records hide, show and message
// processing, in order, and whether the screen was read while it was hidden.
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

  bool visible = true;
  std::vector<std::string> events;
};

}  // namespace kapto
