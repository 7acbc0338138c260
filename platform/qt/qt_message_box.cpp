#include "platform/qt/qt_message_box.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace kapto {

void TQtMessageBox::ShowMessage(const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(),
                  QString::fromStdString(text), QMessageBox::Ok, parent_);
  box.setObjectName("Message");
  box.exec();
}

}  // namespace kapto
