// TAboutBox: the program's name, version, maker and where to send comments.
// Opens centred on the screen with OK focused; Enter or OK closes it.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace kapto {

class TAboutBox final : public QDialog {
 public:
  explicit TAboutBox(QWidget* owner);

  QLabel* ProductName = nullptr;
  QLabel* Version = nullptr;
  QLabel* Copyright = nullptr;
  QLabel* Comments = nullptr;
  QPushButton* OKButton = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace kapto
