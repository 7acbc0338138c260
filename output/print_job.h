// SPDX-License-Identifier: GPL-3.0-or-later
// One print job from BeginDoc to EndDoc. A step that raises in between
// leaves through the destructor, which aborts the job: the printer is free
// for the next Print, and the error goes on to the user.
#pragma once

#include "platform/printer.h"

namespace kapto {

class TPrintJob {
 public:
  explicit TPrintJob(TPrinter& printer) : printer_(printer) { printer_.BeginDoc(); }
  ~TPrintJob() {
    if (running_) printer_.Abort();
  }
  TPrintJob(const TPrintJob&) = delete;
  TPrintJob& operator=(const TPrintJob&) = delete;

  // Ends the page and the job; the printer prints it.
  void End() {
    running_ = false;
    printer_.EndDoc();
  }

 private:
  TPrinter& printer_;
  bool running_ = true;
};

}  // namespace kapto
