// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/sdi_main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScrollArea>
#include <QStatusBar>

#include "app/settings/placement.h"
#include "app/settings/window_bounds.h"
#include "app/text/error_text.h"
#include "app/text/message_texts.h"
#include "app/window/about.h"
#include "app/window/action_state.h"
#include "app/window/error_report.h"
#include "app/window/image_list.h"
#include "app/window/menu_item_accessible.h"
#include "app/window/tray_icon.h"
#include "platform/qt/picture_widget.h"
#include "platform/qt/qt_form_window.h"
#include "platform/screen_grabber.h"

namespace kapto {
TSDIAppForm::TSDIAppForm(TSDIAppPlatform platform)
    : platform_(platform), output_(*this, image1_, [this] { picture_->EraseSelection(); }) {
  setObjectName("SDIAppForm");
  setWindowTitle("Kapto");

  TMenuItemAccessible::Install();  // before the menus exist
  BuildPopupMenus();
  BuildMenus();
  BuildToolBar();
  BuildCaptureModes();

  ScrollBox1 = new QScrollArea(this);
  ScrollBox1->setObjectName("ScrollBox1");
  ScrollBox1->setBackgroundRole(QPalette::Button);
  ScrollBox1->setAccessibleName(tr("Picture"));
  auto* view = new TPictureWidget(image1_);
  view_ = view;
  view->setObjectName("Image1");
  view->setAccessibleName(tr("Picture"));
  view->OnMouseDown = [this](TMouseButton button, int x, int y) {
    Run([&] { Image1MouseDown(button, x, y); });
  };
  view->OnMouseMove = [this](int x, int y) { Run([&] { Image1MouseMove(x, y); }); };
  view->OnMouseUp = [this](TMouseButton button, int x, int y) {
    Run([&] { Image1MouseUp(button, x, y); });
  };
  ScrollBox1->setWidget(view);
  ScrollBox1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setCentralWidget(ScrollBox1);

  statusBar()->setObjectName("StatusBar");
  statusBar()->setFixedHeight(19);

  formWindow_ = std::make_unique<TQtFormWindow>(*this, platform_.windows);
  picture_ = std::make_unique<TPictureCommands>(
      TPictureControls{image1_, *formWindow_, platform_.windows, platform_.clipboard, *toolButton6_,
                       *toolButton7_, *crop1_});
  // A delayed capture goes on from the window's timer: inside the error
  // report, as the command began.
  picture_->RunStep = [this](const std::function<void()>& step) { Run(step); };

  bounds_ = std::make_unique<TWindowBounds>(*this, platform_.windows);
  bounds_->SetLeft(kFormLeft);
  bounds_->SetTop(kFormTop);
  bounds_->SetWidth(kFormWidth);
  bounds_->SetHeight(kFormHeight);

  trayIcon_ = new TTrayIcon(*this, *PopupMenu1, ProgramIcon());
  trayIcon_->OnRestore = [this] { Run(&TSDIAppForm::Restore1Click); };
}

TSDIAppForm::~TSDIAppForm() = default;

TPlacementWindow& TSDIAppForm::Placement() {
  return *bounds_;
}

void TSDIAppForm::Run(void (TSDIAppForm::*handler)()) {
  Run([this, handler] { (this->*handler)(); });
}

void TSDIAppForm::Run(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const ECaptureCancelled& cancel) {
    // The user's own choice: said in passing, not as an error.
    statusBar()->showMessage(TranslatedMessage(cancel.what()));
  } catch (const std::exception& error) {
    ShowException(error.what());
  }
  // The scroll box takes the focus for the picture: a screen reader that
  // lands there reads the picture's size and zoom as they are now.
  ScrollBox1->setAccessibleDescription(view_->accessibleDescription());
}

void TSDIAppForm::ShowException(const std::string& message) {
  ShowErrorReport(this, message);
}

void TSDIAppForm::closeEvent(QCloseEvent* event) {
  event->accept();
  Run(&TSDIAppForm::FormDestroy);
  // Closing the main window ends the program, even while it sits in the tray.
  QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

void TSDIAppForm::FormCreate() {
  picture_->PicturePresent = false;
  LoadPlacement(platform_.registry, *bounds_);
}

void TSDIAppForm::Loaded() {
  Run(&TSDIAppForm::FormCreate);
  iconsPending_ = true;
}

bool TSDIAppForm::event(QEvent* event) {
  // The icons go up once the window is on the screen: making them first
  // would hold up its first appearance. A tray error is reported then, over
  // the window.
  if (iconsPending_ && event->type() == QEvent::Paint) {
    iconsPending_ = false;
    QMetaObject::invokeMethod(
        this,
        [this] {
          setWindowIcon(ProgramIcon());
          Run([this] {
            trayIcon_->SetActive(true);
            // A desktop without a notification area: said once, out of the
            // way, rather than in a box at every start.
            if (!trayIcon_->Active())
              statusBar()->showMessage(QString::fromStdString(
                  ErrorReportText(TranslatedMessage(kTrayErrorText).toStdString())));
          });
        },
        Qt::QueuedConnection);
  }
  return QMainWindow::event(event);
}

void TSDIAppForm::FormDestroy() {
  SavePlacement(platform_.registry, *bounds_);
}

void TSDIAppForm::FileExit1Execute() {
  close();
}
void TSDIAppForm::Exit1Click() {
  close();
}

void TSDIAppForm::Help2Click() {
  platform_.help.SetHelpFile("kapto.hlp");
  platform_.help.HelpJump("general");
}

void TSDIAppForm::HelpAbout1Execute() {
  TAboutBox box(this);
  box.exec();
}

// A window shown during a capture would be in its picture; it comes back
// when the capture ends.
void TSDIAppForm::Restore1Click() {
  if (picture_->RefuseDuringCapture()) return;
  trayIcon_->RestoreApplication();
}

// After a capture the focus goes to the picture, which a screen reader then
// announces with its new size.
void TSDIAppForm::DeskTop1Click() {
  picture_->DeskTop1Click([this] { ScrollBox1->setFocus(Qt::OtherFocusReason); });
}
void TSDIAppForm::Window1Click() {
  picture_->Window1Click([this] { ScrollBox1->setFocus(Qt::OtherFocusReason); });
}
void TSDIAppForm::Region1Click() {
  picture_->Region1Click();
}
void TSDIAppForm::AllScreens1Click() {
  picture_->AllScreens1Click();
}
void TSDIAppForm::ScreenClick(const std::string& name) {
  picture_->ScreenClick(name);
}
void TSDIAppForm::ToolButton6Click() {
  picture_->ToolButton6Click();
}
void TSDIAppForm::ToolButton7Click() {
  picture_->ToolButton7Click();
}
void TSDIAppForm::ToolButton12Click() {
  picture_->ToolButton12Click();
}
void TSDIAppForm::Edit1Click() {
  picture_->Edit1Click();
}
void TSDIAppForm::Crop1Click() {
  picture_->Crop1Click();
}
void TSDIAppForm::CopyItemClick() {
  picture_->CopyItemClick();
}
void TSDIAppForm::Image1MouseDown(TMouseButton button, int x, int y) {
  picture_->Image1MouseDown(button, x, y);
}
void TSDIAppForm::Image1MouseMove(int x, int y) {
  picture_->Image1MouseMove(x, y);
}
void TSDIAppForm::Image1MouseUp(TMouseButton button, int x, int y) {
  picture_->Image1MouseUp(button, x, y);
}

void TSDIAppForm::Print1Click() {
  output_.Print1Click();
}
void TSDIAppForm::ToolButton11Click() {
  Print1Click();
}
void TSDIAppForm::PrintSetup1Click() {
  output_.PrintSetup1Click();
}
void TSDIAppForm::toGIF1Click() {
  output_.toGIF1Click();
}
void TSDIAppForm::toBMP1Click() {
  output_.toBMP1Click();
}
void TSDIAppForm::toJPG1Click() {
  output_.toJPG1Click();
}
void TSDIAppForm::toPNG1Click() {
  output_.toPNG1Click();
}

}  // namespace kapto
