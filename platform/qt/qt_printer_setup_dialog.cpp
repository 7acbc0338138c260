// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_printer_setup_dialog.h"

#include <QPageSetupDialog>

namespace kapto {

// Runs a modal page-setup dialog that puts accepted choices into the referenced QPrinter; false
// means it was dismissed.
bool TQtPrinterSetupDialog::Execute() {
  QPageSetupDialog dialog(&printer_, parent_);
  dialog.setObjectName("PrinterSetupDialog");
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace kapto
