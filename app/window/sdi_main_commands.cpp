// SPDX-License-Identifier: GPL-3.0-or-later
// The command table: every menu item, tool button and pop-up item of the
// main window, in order, with its caption, hint and handler.
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include "app/text/hint.h"
#include "app/window/action_state.h"
#include "app/window/image_list.h"
#include "app/window/menu_bar_keys.h"
#include "app/window/sdi_main.h"
#include "app/window/tool_bar_style.h"

namespace kapto {
namespace {

using I = TImageIndex;

// The status text does more than fill the status line: MenuItemAccessible tests it, so for an item
// in a menu it also decides whether a screen reader gets a description.
void SetHint(QAction* action, const QString& hint) {
  const THintParts parts = SplitHint(hint.toStdString());
  action->setToolTip(QString::fromStdString(parts.tooltip));
  action->setStatusTip(QString::fromStdString(parts.status));
}

// Adds one top-level menu to the bar. The menu and the action that stands for it in the bar are
// separate objects, so both get the name, and the hint goes on the action.
QMenu* AddMenu(QWidget* parent, QMenuBar* bar, const char* component, const QString& caption,
               const QString& hint) {
  auto* menu = new QMenu(caption, parent);
  menu->setObjectName(component);
  menu->menuAction()->setObjectName(component);
  if (!hint.isEmpty()) SetHint(menu->menuAction(), hint);
  bar->addMenu(menu);
  // The prefix also matches variants such as "wayland-egl". The key watcher belongs to the menu,
  // so the pointer isn't kept here.
  if (QGuiApplication::platformName().startsWith("wayland")) new TMenuBarKeys(*bar, *menu);
  return menu;
}

// Makes the separator by hand so that it can have a name. It works for the tool bar as well, as it
// needs no more than a widget's action list.
void AddSeparator(QWidget* menu, const char* component) {
  auto* separator = new QAction(menu);
  separator->setObjectName(component);
  separator->setSeparator(true);
  menu->addAction(separator);
}

}  // namespace

// Makes the action a child of the menu or tool bar it is added to, so both go together. A null
// handler leaves the action unconnected, and an empty hint leaves its tip texts untouched. Callers
// use the returned action to add an icon or shortcut.
QAction* TSDIAppForm::AddCommand(QWidget* menu, const char* component, const QString& caption,
                                 const QString& hint, void (TSDIAppForm::*handler)()) {
  auto* action = new QAction(caption, menu);
  action->setObjectName(component);
  if (!hint.isEmpty()) SetHint(action, hint);
  // Going through Run keeps a handler's exception from escaping into Qt's event loop. The handlers
  // are virtual, so a derived form's override is the one called.
  if (handler) connect(action, &QAction::triggered, this, [this, handler] { Run(handler); });
  menu->addAction(action);
  return action;
}

// Must run before the constructor makes TPictureCommands, which takes crop1_ by dereferencing it.
void TSDIAppForm::BuildMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("MainMenu1");

  QMenu* file = AddMenu(this, bar, "File1", tr("&File"), tr("File related commands"));
  QMenu* exportImage = file->addMenu(ImageListIcon(I::Export), tr("Export Image"));
  exportImage->setObjectName("ExportImage1");
  exportImage->menuAction()->setObjectName("ExportImage1");
  // Without a hint the item has no status text, so its accessible interface stays Qt's; "to PNG"
  // below has one and gets TMenuItemAccessible.
  AddCommand(exportImage, "toGIF1", tr("to GIF"), {}, &TSDIAppForm::toGIF1Click)
      ->setIcon(ImageListIcon(I::ExportGif));
  AddCommand(exportImage, "toBMP1", tr("to BMP"), {}, &TSDIAppForm::toBMP1Click)
      ->setIcon(ImageListIcon(I::ExportBmp));
  AddCommand(exportImage, "toJPG1", tr("to JPG"), {}, &TSDIAppForm::toJPG1Click)
      ->setIcon(ImageListIcon(I::ExportJpg));
  AddCommand(exportImage, "toPNG1", tr("to PNG"), tr("Export To PNG|Saves Current Picture As PNG"),
             &TSDIAppForm::toPNG1Click)
      ->setIcon(ImageListIcon(I::ExportPng));
  AddSeparator(file, "N4");
  AddCommand(file, "Print1", tr("Print"), {}, &TSDIAppForm::Print1Click)
      ->setIcon(ImageListIcon(I::Print));
  AddCommand(file, "PrintSetup1", tr("Print Setup"), {}, &TSDIAppForm::PrintSetup1Click)
      ->setIcon(ImageListIcon(I::PrintSetup));
  AddSeparator(file, "N1");
  AddCommand(file, "FileExitItem", tr("E&xit"), tr("Exit|Exit application"),
             &TSDIAppForm::FileExit1Execute)
      ->setIcon(ImageListIcon(I::Exit));

  QMenu* edit = AddMenu(this, bar, "Edit1", tr("&Edit"), tr("Edit commands"));
  // The Edit menu decides Crop's state each time it opens.
  connect(edit, &QMenu::aboutToShow, this, [this] { Run(&TSDIAppForm::Edit1Click); });
  QAction* copy = AddCommand(edit, "CopyItem", tr("&Copy"),
                             tr("Copy|Copies the selection and puts it on the Clipboard"),
                             &TSDIAppForm::CopyItemClick);
  copy->setIcon(ImageListIcon(I::Copy));
  // The shortcut sits on this item alone. The tool bar's Copy button is a second action with the
  // same handler; giving it Ctrl+C too would make the key ambiguous, and Qt would then trigger
  // neither.
  copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  // The key works wherever the focus is in the window, with the Edit menu closed as well.
  copy->setShortcutContext(Qt::WindowShortcut);
  AddSeparator(edit, "N2");
  QAction* crop = AddCommand(edit, "Crop1", tr("Crop"), {}, &TSDIAppForm::Crop1Click);
  crop->setIcon(ImageListIcon(I::Crop));
  // Lets the picture commands reach Crop's state without knowing about QAction; the constructor
  // passes it on in TPictureControls.
  crop1_ = std::make_unique<TActionState>(*crop);

  // "&Capture": an access key, so that Alt+C opens it like every other menu.
  QMenu* capture = AddMenu(this, bar, "Capture", tr("&Capture"), {});
  AddCommand(capture, "DeskTop1", tr("DeskTop"), {}, &TSDIAppForm::DeskTop1Click)
      ->setIcon(ImageListIcon(I::CaptureDesktop));
  AddCommand(capture, "Window1", tr("Window"), {}, &TSDIAppForm::Window1Click)
      ->setIcon(ImageListIcon(I::CaptureWindow));

  QMenu* help = AddMenu(this, bar, "Help1", tr("&Help"), tr("Help topics"));
  AddCommand(help, "Help2", tr("Help"), {}, &TSDIAppForm::Help2Click)
      ->setIcon(ImageListIcon(I::Help));
  AddCommand(help, "HelpAboutItem", tr("&About Kapto"),
             tr("About|Displays program information, version number, and copyright"),
             &TSDIAppForm::HelpAbout1Execute)
      ->setIcon(ImageListIcon(I::About));
}

// Needs PopupMenu2 from BuildPopupMenus for the Save button, and must itself run before
// TPictureCommands is made, which takes toolButton6_ and toolButton7_.
void TSDIAppForm::BuildToolBar() {
  ToolBar1 = new QToolBar(this);
  ToolBar1->setObjectName("ToolBar1");
  // The style sets the bar's own measures; its children keep the desktop's.
  auto* style = new TToolBarStyle;
  // setStyle doesn't take ownership; as a child of the bar, the style is deleted with it.
  style->setParent(ToolBar1);
  ToolBar1->setStyle(style);
  ToolBar1->setMovable(false);
  ToolBar1->setFloatable(false);
  ToolBar1->setFixedHeight(27);
  ToolBar1->setIconSize(QSize(16, 16));
  ToolBar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
  // Qt lists this action in the main window's context menu, where it would let the user hide the
  // tool bar.
  ToolBar1->toggleViewAction()->setVisible(false);
  addToolBar(Qt::TopToolBarArea, ToolBar1);

  auto* indent = new QWidget(ToolBar1);
  indent->setFixedWidth(5);
  ToolBar1->addWidget(indent);

  // Adds a command and sets up the widget the tool bar makes for it. That widget exists as soon as
  // the action is added, so it can be named and sized at once. The name goes on both action and
  // widget.
  const auto button = [this](const char* component, const QString& hint, I image,
                             void (TSDIAppForm::*handler)()) {
    QAction* action = AddCommand(ToolBar1, component, {}, hint, handler);
    action->setIcon(ImageListIcon(image));
    QWidget* face = ToolBar1->widgetForAction(action);
    face->setObjectName(component);
    face->setFixedSize(29, 25);
    // The face shows only a picture: a screen reader reads the hint's
    // parts instead, and Tab reaches it like any other control.
    face->setAccessibleName(action->toolTip());
    // Trimmed because a hint may have a space after its bar, as Zoom Out's does.
    face->setAccessibleDescription(action->statusTip().trimmed());
    face->setFocusPolicy(Qt::TabFocus);
    return action;
  };
  const auto separator = [this](const char* component) {
    AddSeparator(ToolBar1, component);
    // AddSeparator returns nothing, but it appends, so the last action is the separator just
    // added.
    QWidget* line = ToolBar1->widgetForAction(ToolBar1->actions().last());
    line->setObjectName(component);
    line->setFixedWidth(8);
  };

  // The arrow Qt shows when the window is too narrow for every button.
  if (auto* more = ToolBar1->findChild<QToolButton*>("qt_toolbar_ext_button"))
    more->setAccessibleName(tr("More Tools"));

  button("ToolButton1", tr("Open|Open a New Picture"), I::Open, nullptr);
  QAction* save = button("ToolButton2", tr("Save|Save Current Picture"), I::Save, nullptr);
  // The cast holds because a tool bar makes a QToolButton for a plain action.
  auto* saveFace = static_cast<QToolButton*>(ToolBar1->widgetForAction(save));
  saveFace->setMenu(PopupMenu2);
  saveFace->setPopupMode(QToolButton::MenuButtonPopup);
  // 29 for the face and 14 for the arrow make 43, replacing the width set in the lambda; the
  // height stays 25.
  saveFace->setFixedWidth(29 + 14);  // the drop-down arrow beside the face
  button("ToolButton11", tr("Print|Print Current Picture"), I::Print,
         &TSDIAppForm::ToolButton11Click);
  separator("ToolButton3");
  button("ToolButton5", tr("Copy|Copies Picture To ClipBoard"), I::Copy,
         &TSDIAppForm::CopyItemClick);
  separator("ToolButton4");
  // The zoom commands have no menu item: their keys are the ones every
  // viewer uses.
  QAction* zoomIn = button("ToolButton6", tr("Zoom In|Zoom In Picture"), I::ZoomIn,
                           &TSDIAppForm::ToolButton6Click);
  // On many keyboards plus is Shift with the equals key, so Ctrl and that key zoom in without
  // Shift too.
  zoomIn->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  toolButton6_ = std::make_unique<TActionState>(*zoomIn);
  QAction* zoomOut = button("ToolButton7", tr("Zoom Out| Zoom Out of Picture"), I::ZoomOut,
                            &TSDIAppForm::ToolButton7Click);
  zoomOut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
  toolButton7_ = std::make_unique<TActionState>(*zoomOut);
  // Reset Zoom has no TActionState, unlike the two zoom buttons, so it isn't among the controls
  // given to the picture commands.
  button("ToolButton12", tr("Reset Zoom"), I::ZoomReset, &TSDIAppForm::ToolButton12Click)
      ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
  separator("ToolButton8");
  // Both capture buttons share their handlers with the Capture menu and the tray's pop-up, so a
  // change to a handler reaches all three places.
  button("ToolButton9", tr("Capture Desktop|Captures the Desktop"), I::CaptureDesktop,
         &TSDIAppForm::DeskTop1Click);
  button("ToolButton10", tr("Capture Window|Captures Active Window"), I::CaptureWindow,
         &TSDIAppForm::Window1Click);
}

// Runs before BuildToolBar, which hangs PopupMenu2 on the Save button, and before the tray icon is
// made, which is given PopupMenu1.
void TSDIAppForm::BuildPopupMenus() {
  PopupMenu2 = new QMenu(this);
  PopupMenu2->setObjectName("PopupMenu2");
  // These items are actions of their own with the File menu's export handlers, so a caption or
  // icon changed there doesn't change here.
  AddCommand(PopupMenu2, "ExportToGIF1", tr("Export To GIF"), {}, &TSDIAppForm::toGIF1Click);
  AddCommand(PopupMenu2, "ExportToJPG1", tr("Export To JPG"), {}, &TSDIAppForm::toJPG1Click);
  AddCommand(PopupMenu2, "ExportToBMP1", tr("Export To BMP"), {}, &TSDIAppForm::toBMP1Click);
  AddCommand(PopupMenu2, "ExportToPNG1", tr("Export To PNG"),
             tr("Export To PNG|Saves Current Picture As PNG"), &TSDIAppForm::toPNG1Click)
      ->setIcon(ImageListIcon(I::ExportPng));

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName("PopupMenu1");
  AddCommand(PopupMenu1, "GetWindow1", tr("Get Window"), {}, &TSDIAppForm::Window1Click)
      ->setIcon(ImageListIcon(I::CaptureWindow));
  AddCommand(PopupMenu1, "GetDesktop1", tr("Get Desktop"), {}, &TSDIAppForm::DeskTop1Click)
      ->setIcon(ImageListIcon(I::CaptureDesktop));
  AddSeparator(PopupMenu1, "N3");
  // The handler refuses while a capture is running, so choosing the item then doesn't bring the
  // window into the picture.
  AddCommand(PopupMenu1, "Restore1", tr("Restore"), {}, &TSDIAppForm::Restore1Click)
      ->setIcon(ImageListIcon(I::Restore));
  // Ends in the same close() as the File menu's Exit, so closeEvent saves the placement and quits
  // from here too.
  AddCommand(PopupMenu1, "Exit1", tr("Exit"), {}, &TSDIAppForm::Exit1Click)
      ->setIcon(ImageListIcon(I::Exit));
}

}  // namespace kapto
