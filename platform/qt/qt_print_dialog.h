// SPDX-License-Identifier: GPL-3.0-or-later
// The print dialog over QPrintDialog: printer and copies, without page
// range, selection or print-to-file choices.
#pragma once

#include "platform/dialogs.h"

class QPrinter;
class QWidget;

namespace kapto {

class TQtPrintDialog final : public TPrintDialog {
 public:
  TQtPrintDialog(QPrinter& printer, QWidget* parent) : printer_(printer), parent_(parent) {}
  bool Execute() override;

 private:
  QPrinter& printer_;
  QWidget* parent_;
};

}  // namespace kapto
