// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/about.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "app/window/image_list.h"

namespace kapto {
namespace {

// The usual size of a desktop's type, in points.
constexpr double kUsualPointSize = 10;

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* owner)
    // A dialog border: a title and a close button, no minimise or maximise.
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName("AboutBox");
  setWindowTitle(tr("About"));
  // The box is laid out for 8-point type: two lines fill a 26-pixel label.
  // A desktop set to larger type than the usual 10 points enlarges it alike.
  QFont small = font();
  small.setPointSizeF(8 * std::max(1.0, small.pointSizeF() / kUsualPointSize));
  setFont(small);

  panel_ = new QFrame(this);
  panel_->setObjectName("Panel1");
  panel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);

  icon_ = AddLabel(panel_, "ProgramIcon", {});
  icon_->setPixmap(ProgramIcon().pixmap(32, 32));

  ProductName = AddLabel(panel_, "ProductName", "Kapto");
  QFont bold = ProductName->font();
  bold.setPointSizeF(12 * small.pointSizeF() / 8);
  bold.setBold(true);
  ProductName->setFont(bold);
  Version = AddLabel(panel_, "Version", tr("Version 2.0"));
  Copyright = AddLabel(panel_, "Copyright", tr("Copyright \u00a9 Varnel"));
  Copyright->setWordWrap(true);
  Comments = AddLabel(panel_, "Comments",
                      tr("Write to kapto@varnel.example\nor visit varnel.example/kapto"));
  Comments->setWordWrap(true);

  OKButton = new QPushButton(tr("OK"), this);
  OKButton->setObjectName("OKButton");
  OKButton->setDefault(true);
  OKButton->setFocus();
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

  // The form's measures, grown evenly until every text fits: a larger font
  // or a longer translation is never cut off.
  double scale = 1;
  while (!LayOut(scale)) scale += 0.05;
}

// Places everything at the form's measures times `scale`; whether every
// text fits its place there.
bool TAboutBox::LayOut(double scale) {
  const auto at = [scale](int x, int y, int w, int h) {
    return QRect(qRound(x * scale), qRound(y * scale), qRound(w * scale), qRound(h * scale));
  };
  setFixedSize(at(0, 0, 298, 218).size());
  panel_->setGeometry(at(8, 8, 281, 161));
  icon_->setGeometry(at(64, 16, 32, 32));
  ProductName->setGeometry(at(152, 16, 120, 20));
  Version->setGeometry(at(152, 40, 120, 16));
  Copyright->setGeometry(at(152, 64, 112, 26));
  Comments->setGeometry(at(32, 120, 203, 26));
  OKButton->setGeometry(at(120, 178, 65, 33));

  const auto fits = [](const QWidget* widget, const QString& text, bool wraps) {
    const QFontMetrics metrics(widget->font());
    const QSize room = widget->size();
    if (wraps)
      return metrics.boundingRect(QRect(0, 0, room.width(), 10000), Qt::TextWordWrap, text)
                 .height() <= room.height();
    const QSize needed = metrics.size(0, text);
    return needed.width() <= room.width() && needed.height() <= room.height();
  };
  // The button's text with room for its frame on either side.
  const QFontMetrics button(OKButton->font());
  return fits(ProductName, ProductName->text(), false) && fits(Version, Version->text(), false) &&
         fits(Copyright, Copyright->text(), true) && fits(Comments, Comments->text(), true) &&
         button.horizontalAdvance(OKButton->text()) + 2 * button.height() <= OKButton->width() &&
         button.height() * 3 / 2 <= OKButton->height();
}

// Centred on the screen, not over the owner. Before the window manager has
// framed the box its frame is not known and counts as none, so the box is
// centred again once the frame has come.
void TAboutBox::showEvent(QShowEvent* event) {
  Centre();
  awaitingFrame_ = true;
  QDialog::showEvent(event);
}

// The window manager frames the box after it is shown; by the time the box
// moves into its frame or is activated, the frame is known.
bool TAboutBox::event(QEvent* event) {
  const bool handled = QDialog::event(event);
  const bool framedNow = event->type() == QEvent::Move || event->type() == QEvent::WindowActivate;
  if (awaitingFrame_ && framedNow && !Frame().isNull()) {
    awaitingFrame_ = false;
    Centre();
  }
  return handled;
}

QMargins TAboutBox::Frame() const {
  const QWindow* window = windowHandle();
  return window ? window->frameMargins() : QMargins();
}

// Placed by its client area, with the frame the window reports: move() goes
// by the widget's own copy of the frame, which can still say "none" when the
// window is activated in its frame, and then puts the client where the frame
// belongs.
void TAboutBox::Centre() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QMargins frame = Frame();
    const QSize outer = size().grownBy(frame);
    const QPoint frameAt =
        screen->geometry().center() - QPoint(outer.width() / 2, outer.height() / 2);
    setGeometry(QRect(frameAt + QPoint(frame.left(), frame.top()), size()));
  }
}

}  // namespace kapto
