#include "app/error_report.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <cstdio>

#include "app/error_text.h"
#include "app/message_texts.h"

namespace kapto {

void ShowErrorReport(QWidget* owner, const std::string& message) {
  // Also on the standard error, where a user who started the program from
  // a terminal (and a test) can read it whole.
  const std::string text = ErrorReportText(TranslatedMessage(message).toStdString());
  std::fprintf(stderr, "kapto: %s\n", TranslatedMessage(message).toLocal8Bit().constData());
  QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(),
                  QString::fromStdString(text), QMessageBox::Ok, owner);
  box.setObjectName("ErrorReport");
  box.exec();
}

}  // namespace kapto
