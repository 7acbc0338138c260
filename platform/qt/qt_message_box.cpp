// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_message_box.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace kapto {

// A command's fixed English message in the user's language: the program's
// translations hold it under this context.
QString Translated(const std::string& text) {
  return QCoreApplication::translate("kapto::TMessages", text.c_str());
}

void TQtMessageBox::ShowMessage(const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), Translated(text),
                  QMessageBox::Ok, parent_);
  box.setObjectName("Message");
  box.exec();
}

}  // namespace kapto
