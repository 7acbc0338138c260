// SPDX-License-Identifier: GPL-3.0-or-later
// The print and export commands of the main window over the Qt dialogs and
// the one printer the window keeps, so that choices made in the print and
// setup dialogs stay for later jobs. The work is done by the output layer.
#pragma once

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace kapto {

class TImage;

class TOutputCommands {
 public:
  // `window` owns the dialogs; `eraseSelection` takes the selection frame
  // out of the picture before an export.
  TOutputCommands(QWidget& window, TImage& Image1, std::function<void()> eraseSelection);
  ~TOutputCommands();
  TOutputCommands(const TOutputCommands&) = delete;
  TOutputCommands& operator=(const TOutputCommands&) = delete;

  void Print1Click();
  void PrintSetup1Click();
  void toGIF1Click();
  void toBMP1Click();
  void toJPG1Click();
  void toPNG1Click();

  // The printer, made when first needed (finding printers can take a moment).
  QPrinter& Printer();

 private:
  struct TPrinting;
  struct TExporting;
  TPrinting& Printing();

  QWidget& window_;
  TImage& image1_;
  std::unique_ptr<TPrinting> printing_;
  std::unique_ptr<TExporting> exporting_;
};

}  // namespace kapto
