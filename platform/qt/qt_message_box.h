// The plain message box over QMessageBox: the application's title, the
// text, one OK button, no icon.
#pragma once

#include "platform/dialogs.h"

class QWidget;

namespace kapto {

class TQtMessageBox final : public TMessageBox {
 public:
  explicit TQtMessageBox(QWidget* parent) : parent_(parent) {}
  void ShowMessage(const std::string& text) override;

 private:
  QWidget* parent_;
};

}  // namespace kapto
