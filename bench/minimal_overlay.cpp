// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the region overlay's appearance: the smallest Qt 6
// program that covers the screen with one override-redirect window of one
// colour, as the overlay's windows are on X11.
#include <QApplication>
#include <QScreen>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint);
  window.setStyleSheet("background: #204060");
  window.setAutoFillBackground(true);
  window.setGeometry(QGuiApplication::primaryScreen()->geometry());
  window.show();
  return QApplication::exec();
}
