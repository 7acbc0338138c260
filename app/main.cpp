// The program entry. Arguments are ignored.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName("Kapto");
  QMainWindow window;
  window.setWindowTitle("Kapto");
  window.show();
  return QApplication::exec();
}
