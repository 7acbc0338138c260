// SPDX-License-Identifier: GPL-3.0-or-later
// The printer over a QPrinter: a job is a QPainter on it, and the page's
// canvas draws through that painter in device pixels.
#pragma once

#include <memory>

#include "platform/printer.h"

class QPainter;
class QPrinter;

namespace kapto {

class TPainterDC;

class TQtPrinter final : public TPrinter {
 public:
  explicit TQtPrinter(QPrinter& printer);
  ~TQtPrinter() override;

  int PageWidth() override;
  int PageHeight() override;
  // Raises EPlatformError "Printer selected is not valid" when the job
  // cannot start, "Printing in progress" while one runs.
  void BeginDoc() override;
  void EndDoc() override;
  void Abort() noexcept override;
  TCanvas& Canvas() override;

 private:
  QPrinter& printer_;
  std::unique_ptr<QPainter> painter_;
  std::unique_ptr<TPainterDC> dc_;
  std::unique_ptr<TCanvas> canvas_;
};

}  // namespace kapto
