// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for kapto's start-up: the smallest Qt 6 program that shows
// a QMainWindow.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Minimal");
  window.resize(483, 340);
  window.show();
  return QApplication::exec();
}
