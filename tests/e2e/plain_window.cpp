// SPDX-License-Identifier: GPL-3.0-or-later
// A window of one colour for the end-to-end tests: something else to have
// the focus, whose pixels are known.
//   kapto_plain_window TITLE #RRGGBB WIDTH HEIGHT
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc != 5) return 2;
  QWidget window;
  window.setWindowTitle(QString::fromLocal8Bit(argv[1]));
  window.setStyleSheet(QString("background: %1").arg(argv[2]));
  window.setAutoFillBackground(true);
  window.setFixedSize(QString(argv[3]).toInt(), QString(argv[4]).toInt());
  window.show();
  return QApplication::exec();
}
