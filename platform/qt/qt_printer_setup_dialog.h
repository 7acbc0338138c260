// SPDX-License-Identifier: GPL-3.0-or-later
// The printer-setup dialog over QPageSetupDialog: printer, paper and
// orientation, kept in the printer for later jobs.
#pragma once

#include "platform/dialogs.h"

class QPrinter;
class QWidget;

namespace kapto {

class TQtPrinterSetupDialog final : public TPrinterSetupDialog {
 public:
  TQtPrinterSetupDialog(QPrinter& printer, QWidget* parent) : printer_(printer), parent_(parent) {}
  bool Execute() override;

 private:
  QPrinter& printer_;
  QWidget* parent_;
};

}  // namespace kapto
