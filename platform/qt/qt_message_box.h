// SPDX-License-Identifier: GPL-3.0-or-later
// The plain message box over QMessageBox: the application's title, the
// text, one OK button, no icon.
#pragma once

#include <QString>

#include "platform/dialogs.h"

class QWidget;

namespace kapto {

// A fixed English text of the layers below, in the user's language (the
// program's translations hold these texts under "kapto::TMessages").
QString Translated(const std::string& text);

class TQtMessageBox final : public TMessageBox {
 public:
  explicit TQtMessageBox(QWidget* parent) : parent_(parent) {}
  void ShowMessage(const std::string& text) override;

 private:
  QWidget* parent_;
};

}  // namespace kapto
