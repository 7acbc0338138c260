#include "app/error_report.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "app/error_text.h"

namespace kapto {

void ShowErrorReport(QWidget* owner, const std::string& message) {
  QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(),
                  QString::fromStdString(ErrorReportText(message)), QMessageBox::Ok, owner);
  box.setObjectName("ErrorReport");
  box.exec();
}

}  // namespace kapto
