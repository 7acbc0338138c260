// SPDX-License-Identifier: GPL-3.0-or-later
// The Print and Print Setup commands of the main window: one page with the
// current picture fitted to the printable area and centred.
#pragma once

#include "platform/dialogs.h"
#include "platform/image_control.h"
#include "platform/printer.h"

namespace kapto {

struct TPrintControls {
  TImage& Image1;
  TPrinter& Printer;
  TPrintDialog& PrintDialog;
  TPrinterSetupDialog& PrinterSetupDialog;
};

class TPrintCommands {
 public:
  explicit TPrintCommands(TPrintControls controls) : c_(controls) {}

  // Prints the picture's own pixels: zoom does not matter, a selection
  // frame shown is printed with it, and the picture is left as it was.
  // Before any capture the fit divides by zero ("Floating point division by
  // zero") before the job starts.
  void Print1Click();
  void PrintSetup1Click();

 private:
  TPrintControls c_;
};

}  // namespace kapto
