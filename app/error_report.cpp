#include "app/error_report.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <cstdio>

#include "app/error_text.h"

namespace kapto {

void ShowErrorReport(QWidget* owner, const std::string& message) {
  // Also on the standard error, where a user who started the program from
  // a terminal (and a test) can read it whole.
  std::fprintf(stderr, "kapto: %s\n", message.c_str());
  QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(),
                  QString::fromStdString(ErrorReportText(message)), QMessageBox::Ok, owner);
  box.setObjectName("ErrorReport");
  box.exec();
}

}  // namespace kapto
