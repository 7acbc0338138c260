// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/output_commands.h"

#include <QPrinter>

#include "output/export_commands.h"
#include "output/print_commands.h"
#include "platform/qt/qt_message_box.h"
#include "platform/qt/qt_print_dialog.h"
#include "platform/qt/qt_printer.h"
#include "platform/qt/qt_printer_setup_dialog.h"
#include "platform/qt/qt_save_picture_dialog.h"

namespace kapto {

// Joins the picture to the Qt dialogs and to the print and export command objects, which do the
// work behind the click methods. The export group is built with the window, the print group at the
// first call that needs the printer. Both then last as long as TOutputCommands, so print and setup
// work on the same QPrinter.
struct TOutputCommands::TPrinting {
  TPrinting(QWidget& window, TImage& image)
      : PrintDialog(printer, &window),
        PrinterSetupDialog(printer, &window),
        commands({image, device, PrintDialog, PrinterSetupDialog}) {}

  // Printer pixels at the printer's own resolution.
  QPrinter printer{QPrinter::HighResolution};
  // Members are built in the order declared: the device and both dialogs refer to the printer, and
  // the commands are built from them, so the printer stays first and the commands last.
  TQtPrinter device{printer};
  TQtPrintDialog PrintDialog;
  TQtPrinterSetupDialog PrinterSetupDialog;
  TPrintCommands commands;
};

struct TOutputCommands::TExporting {
  TExporting(QWidget& window, TImage& image, std::function<void()> eraseSelection)
      : SD(&window),
        messages(&window),
        commands({image, SD, messages, std::move(eraseSelection)}) {}

  TQtSavePictureDialog SD;
  TQtMessageBox messages;
  TExportCommands commands;
};

TOutputCommands::TOutputCommands(QWidget& window, TImage& Image1,
                                 std::function<void()> eraseSelection)
    : window_(window),
      image1_(Image1),
      exporting_(std::make_unique<TExporting>(window, Image1, std::move(eraseSelection))) {}

// Defined here, where TPrinting and TExporting are complete types; the unique_ptr members can't
// delete them from the header.
TOutputCommands::~TOutputCommands() = default;

TOutputCommands::TPrinting& TOutputCommands::Printing() {
  // Whichever comes first, printing, setup or Printer(), builds the group; later calls get the
  // same one.
  if (!printing_) printing_ = std::make_unique<TPrinting>(window_, image1_);
  return *printing_;
}

QPrinter& TOutputCommands::Printer() {
  return Printing().printer;
}

void TOutputCommands::Print1Click() {
  Printing().commands.Print1Click();
}
void TOutputCommands::PrintSetup1Click() {
  Printing().commands.PrintSetup1Click();
}
void TOutputCommands::toGIF1Click() {
  exporting_->commands.toGIF1Click();
}
void TOutputCommands::toBMP1Click() {
  exporting_->commands.toBMP1Click();
}
void TOutputCommands::toJPG1Click() {
  exporting_->commands.toJPG1Click();
}
void TOutputCommands::toPNG1Click() {
  exporting_->commands.toPNG1Click();
}

}  // namespace kapto
