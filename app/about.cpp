#include "app/about.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QWindow>

#include "app/image_list.h"

namespace kapto {
namespace {

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, QRect bounds) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setGeometry(bounds);
  return label;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* owner)
    // A dialog border: a title and a close button, no minimise or maximise.
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName("AboutBox");
  setWindowTitle(tr("About"));
  setFixedSize(298, 218);
  // The box is laid out for 8-point type: two lines fill a 26-pixel label.
  QFont small = font();
  small.setPointSize(8);
  setFont(small);

  auto* panel = new QFrame(this);
  panel->setObjectName("Panel1");
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setGeometry(8, 8, 281, 161);

  auto* icon = AddLabel(panel, "ProgramIcon", {}, {64, 16, 32, 32});
  icon->setPixmap(ProgramIcon().pixmap(32, 32));

  ProductName = AddLabel(panel, "ProductName", "Kapto", {152, 16, 120, 20});
  QFont bold = ProductName->font();
  bold.setPointSize(12);
  bold.setBold(true);
  ProductName->setFont(bold);
  Version = AddLabel(panel, "Version", tr("Version 2.0"), {152, 40, 120, 16});
  Copyright = AddLabel(panel, "Copyright", tr("Copyright \u00a9 Varnel"), {152, 64, 112, 26});
  Copyright->setWordWrap(true);
  // The addresses the package gives too (app/CMakeLists.txt); the home page
  // without its scheme, as people write it.
  const QString homepage = QString(KAPTO_HOMEPAGE_URL).remove(QRegularExpression("^https?://"));
  Comments =
      AddLabel(panel, "Comments", tr("Write to %1\nor visit %2").arg(KAPTO_CONTACT_EMAIL, homepage),
               {32, 120, 203, 26});
  Comments->setWordWrap(true);

  OKButton = new QPushButton(tr("OK"), this);
  OKButton->setObjectName("OKButton");
  OKButton->setGeometry(120, 178, 65, 33);
  OKButton->setDefault(true);
  OKButton->setFocus();
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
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

void TAboutBox::Centre() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QSize frame = size().grownBy(Frame());
    move(screen->geometry().center() - QPoint(frame.width() / 2, frame.height() / 2));
  }
}

}  // namespace kapto
