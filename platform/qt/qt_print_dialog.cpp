// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_print_dialog.h"

#include <QPrintDialog>

namespace kapto {

// Runs a modal dialog built anew for each call; what the user accepts goes into the referenced
// QPrinter, and false means the dialog was dismissed.
bool TQtPrintDialog::Execute() {
  QPrintDialog dialog(&printer_, parent_);
  dialog.setObjectName("PrintDialog");
  dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace kapto
