// SPDX-License-Identifier: GPL-3.0-or-later
// An in-memory main window for unit tests: records hide, show and message
// processing, in order, whether the screen was read while it was hidden,
// and the status bar's lines. Its timers wait until the test lets them run.
#pragma once

#include <functional>
#include <string>
#include <utility>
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
  void After(unsigned milliseconds, std::function<void()> due) override {
    timers.push_back(milliseconds);
    waiting_.push_back(std::move(due));
  }

  // Runs the timers waiting now, as the event loop does once their time
  // has come; those they start wait for the next call. False when none
  // waited.
  bool RunTimers() {
    std::vector<std::function<void()>> due = std::move(waiting_);
    waiting_.clear();
    for (const std::function<void()>& run : due) run();
    return !due.empty();
  }

  bool visible = true;
  std::vector<std::string> events;
  std::vector<std::string> status;  // the status bar's lines, in order
  std::vector<unsigned> timers;     // every timer's interval, in the order started

 private:
  std::vector<std::function<void()>> waiting_;
};

}  // namespace kapto
