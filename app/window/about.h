// SPDX-License-Identifier: GPL-3.0-or-later
// TAboutBox: the program's name, version, maker and where to send comments.
// Opens centred on the screen with OK focused; Enter or OK closes it. Laid
// out at the form's measures, grown evenly where a large font or a long
// translation needs more room.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace kapto {

class TAboutBox final : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* owner);

  QLabel* ProductName = nullptr;
  QLabel* Version = nullptr;
  QLabel* Copyright = nullptr;
  QLabel* Comments = nullptr;
  QPushButton* OKButton = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;

 private:
  bool LayOut(double scale);
  // The frame the window manager put around the box; none before it did.
  QMargins Frame() const;
  // Centres the frame on the screen, with the frame as known now.
  void Centre();
  // Whether the box still waits for the window manager's frame to centre it
  // with its true size.
  bool awaitingFrame_ = false;
  QFrame* panel_ = nullptr;
  QLabel* icon_ = nullptr;
};

}  // namespace kapto
