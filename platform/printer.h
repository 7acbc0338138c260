// SPDX-License-Identifier: GPL-3.0-or-later
// The printer: the one printer of the program, configured by the print and
// printer-setup dialogs, whose choices stay for later jobs. Qt-free; the
// real one lives in qt/, an in-memory one in memory/ for unit tests.
#pragma once

#include "platform/graphics/canvas.h"

namespace kapto {

class TPrinter {
 public:
  virtual ~TPrinter() = default;
  // The printable area in printer pixels (HORZRES, VERTRES).
  virtual int PageWidth() = 0;
  virtual int PageHeight() = 0;
  // Starts the job and its first page; EndDoc ends the page and the job.
  virtual void BeginDoc() = 0;
  virtual void EndDoc() = 0;
  // Ends the running job without printing it where the system can still
  // cancel it, else as EndDoc does. Raises nothing: it runs while an
  // error that stopped the job is on its way to the user.
  virtual void Abort() noexcept = 0;
  // The page's drawing surface while a job runs, origin at the top-left of
  // the printable area. Raises EPlatformError outside a job.
  virtual TCanvas& Canvas() = 0;
};

}  // namespace kapto
