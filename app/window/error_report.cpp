// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/error_report.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <cstdio>

#include "app/text/error_text.h"
#include "app/text/message_texts.h"

namespace kapto {

void ShowErrorReport(QWidget* owner, const std::string& message) {
  // Also on the standard error, where a user who started the program from
  // a terminal (and a test) can read it whole.
  const std::string text = ErrorReportText(TranslatedMessage(message).toStdString());
  std::fprintf(stderr, "kapto: %s\n", TranslatedMessage(message).toLocal8Bit().constData());
  QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(),
                  QString::fromStdString(text), QMessageBox::Ok, owner);
  box.setObjectName("ErrorReport");
  // A message may carry a command or a path to copy: its text can be
  // selected with the mouse, and with the keyboard once Tab reaches it.
  box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  if (auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
    text->setFocusPolicy(Qt::StrongFocus);
  box.exec();
}

}  // namespace kapto
