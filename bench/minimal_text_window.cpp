// SPDX-License-Identifier: GPL-3.0-or-later
// A second yardstick for kapto's start-up: the minimal main window with a
// menu bar and a status text, so that it pays what every window showing
// text pays before it can be sized (the font configuration, the fonts,
// the text's shaping).
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Minimal");
  window.menuBar()->addMenu("&File")->addAction("E&xit", &window, &QWidget::close);
  window.statusBar()->showMessage("Ready");
  window.resize(483, 340);
  window.show();
  return QApplication::exec();
}
