// SPDX-License-Identifier: GPL-3.0-or-later
// The standard dialogs and the plain message box, as the program's own code
// uses them. Qt-free; the real ones live in qt/, in-memory ones in memory/
// for unit tests. Execute shows a dialog modally and answers true only when
// the user confirms.
#pragma once

#include <string>

namespace kapto {

// Save As with a preview pane. The overwrite prompt is always on: choosing
// an existing file asks the user to confirm replacing it.
class TSavePictureDialog {
 public:
  virtual ~TSavePictureDialog() = default;
  virtual bool Execute() = 0;

  // The name shown when the dialog opens; after a confirmed Execute, the
  // chosen file's full path.
  std::string FileName;
  // Appended after a dot to a name typed without an extension.
  std::string DefaultExt;
  // Filters as "description|pattern" pairs joined by "|".
  std::string Filter;
  // The filter selected when the dialog opens, 0 for the first.
  int FilterIndex = 0;
};

// The print dialog: printer, copies; no page range, selection or
// print-to-file choice.
class TPrintDialog {
 public:
  virtual ~TPrintDialog() = default;
  virtual bool Execute() = 0;
};

// The printer-setup dialog: printer, paper, orientation.
class TPrinterSetupDialog {
 public:
  virtual ~TPrinterSetupDialog() = default;
  virtual bool Execute() = 0;
};

// A message box titled with the application's title, with one OK button.
class TMessageBox {
 public:
  virtual ~TMessageBox() = default;
  virtual void ShowMessage(const std::string& text) = 0;
};

}  // namespace kapto
