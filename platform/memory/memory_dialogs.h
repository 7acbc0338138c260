// SPDX-License-Identifier: GPL-3.0-or-later
// In-memory dialogs and message box for unit tests: each answers as told
// and records how it was shown.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs.h"

namespace kapto {

class TMemorySavePictureDialog final : public TSavePictureDialog {
 public:
  // The settings the dialog had when it was shown.
  struct TShown {
    std::string FileName;
    std::string DefaultExt;
    std::string Filter;
    int FilterIndex;
  };

  // Confirms `answer` as the chosen file, or cancels when there is none.
  bool Execute() override {
    shown.push_back({FileName, DefaultExt, Filter, FilterIndex});
    if (whileShown) whileShown();
    if (!answer) return false;
    FileName = *answer;
    return true;
  }

  std::optional<std::string> answer;
  std::vector<TShown> shown;
  std::function<void()> whileShown;  // runs while the dialog is up
};

// A print or printer-setup dialog that confirms or cancels as told.
template <typename Dialog>
class TMemoryDialog final : public Dialog {
 public:
  bool Execute() override {
    ++shown;
    return confirm;
  }
  bool confirm = true;
  int shown = 0;
};
using TMemoryPrintDialog = TMemoryDialog<TPrintDialog>;
using TMemoryPrinterSetupDialog = TMemoryDialog<TPrinterSetupDialog>;

class TMemoryMessageBox final : public TMessageBox {
 public:
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  std::vector<std::string> messages;
};

}  // namespace kapto
