// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/print_commands.h"

#include "output/dib_print.h"
#include "output/print_fit.h"
#include "output/print_job.h"

namespace kapto {

void TPrintCommands::Print1Click() {
  if (!c_.PrintDialog.Execute()) return;
  TDIBPrint dibPrint;
  // A copy of the picture's bitmap for the transfer to borrow the handle
  // of. It shares the pixels, which the transfer only reads. Asking an
  // empty picture for its bitmap leaves it holding an empty one.
  TBitmap workingCopy;
  workingCopy.Assign(&c_.Image1.Picture().Bitmap());

  const TPrintPlacement place = FitToPage(c_.Printer.PageWidth(), c_.Printer.PageHeight(),
                                          workingCopy.Width(), workingCopy.Height());
  TPrintJob job(c_.Printer);
  dibPrint.PrintBitmap(c_.Printer.Canvas(), static_cast<std::uint16_t>(place.X),
                       static_cast<std::uint16_t>(place.Y), static_cast<std::uint16_t>(place.Width),
                       static_cast<std::uint16_t>(place.Height), workingCopy);
  job.End();
}

void TPrintCommands::PrintSetup1Click() {
  c_.PrinterSetupDialog.Execute();
}

}  // namespace kapto
