// SPDX-License-Identifier: GPL-3.0-or-later
// The command table: every menu item, tool button and pop-up item in order,
// with caption, shortcut, hints, enabled state and the handler it runs.
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include "app/window/tests/form_fixture.h"

namespace kapto {
namespace {

// Flattens the menus and the tool bar into rows, fires the actions behind them and compares the
// rows with literal tables. Collect fills the rows and a separate list of actions, Trigger writes
// the name of the handler each action reached into its row, and ExpectItems compares, so the three
// run in that order on the same lists. The handler names come from the recording form, with
// forwarding off so that no capture, export or print starts. The remaining tests look at hints,
// enabled states, the Edit menu's opening and the copy shortcut.
struct TItem {
  std::string component;
  std::string caption;  // "-" for a separator
  std::string handler;  // empty: runs nothing
  // Defaulted so that a table row may leave it out; the comparison then still demands that the
  // item has no shortcut.
  std::string shortcut = {};
};

// Walks a menu (and its submenus, right after their item) in order.
void Collect(const QWidget* menu, std::vector<TItem>& items, std::vector<QAction*>& actions) {
  // The order is depth first: ExportImage1 comes out, then its four formats, and only then the
  // separator N4 that follows it in the File menu.
  for (QAction* action : menu->actions()) {
    if (action->isSeparator()) {
      // A separator gets a row but no entry in actions, so the two lists differ in length and
      // cannot be matched by index.
      items.push_back({action->objectName().toStdString(), "-", ""});
      continue;
    }
    // The handler stays empty until Trigger fills it in. QKeySequence::toString gives the portable
    // form by default, so the table can say "Ctrl+C" whatever the platform displays.
    items.push_back({action->objectName().toStdString(), action->text().toStdString(), "",
                     action->shortcut().toString().toStdString()});
    actions.push_back(action);
    if (action->menu()) Collect(action->menu(), items, actions);
  }
}

// Triggers each action and notes the handler it reached.
void Trigger(TRecordingForm& form, std::vector<TItem>& items,
             const std::vector<QAction*>& actions) {
  // Stays off for the rest of the test; the next test gets a new form with forwarding on again.
  form.forward = false;
  // Only moves forward, which works because rows and actions were collected in the same order. For
  // CopyItem, then Crop1, it stops at CopyItem's row, then steps over N2 to reach Crop1. Each
  // action must have its row in items, since the search has no other end.
  std::size_t next = 0;
  for (QAction* action : actions) {
    while (items[next].component != action->objectName().toStdString()) ++next;
    // Leaves only what the next trigger causes, so that the first entry belongs to this action.
    form.calls.clear();
    // An item that opens a submenu is not triggered and keeps an empty handler. Edit1 is such a
    // row, although opening its menu does run a handler.
    if (!action->menu()) action->trigger();
    // A fatal failure leaves only this function: the calling test goes on to ExpectItems, with the
    // later rows still lacking their handlers.
    ASSERT_LE(form.calls.size(), 1U) << items[next].component;
    // An action that reaches no recorded handler leaves its row empty, so a command that lost its
    // connection shows up as a mismatch in ExpectItems.
    if (!form.calls.empty()) items[next].handler = form.calls.front();
  }
}

void ExpectItems(const std::vector<TItem>& actual, const std::vector<TItem>& expected) {
  // Must be fatal, because the loop below indexes actual by the length of expected.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // Adds the expected component to each failure message, since the bare strings would not tell
    // which row differs.
    SCOPED_TRACE(expected[i].component);
    EXPECT_EQ(actual[i].component, expected[i].component);
    EXPECT_EQ(actual[i].caption, expected[i].caption);
    EXPECT_EQ(actual[i].handler, expected[i].handler);
    EXPECT_EQ(actual[i].shortcut, expected[i].shortcut);
  }
}

using CommandTableTest = FormTest;

TEST_F(CommandTableTest, MenuBar) {
  std::vector<TItem> items;
  std::vector<QAction*> actions;
  // The menu bar's own actions are the top-level menus, so File1, Edit1, Capture and Help1 appear
  // as rows just before their contents.
  Collect(form.menuBar(), items, actions);
  Trigger(form, items, actions);
  ExpectItems(items, {
                         {"File1", "&File", ""},
                         {"ExportImage1", "Export Image", ""},
                         {"toGIF1", "to GIF", "toGIF1Click"},
                         {"toBMP1", "to BMP", "toBMP1Click"},
                         {"toJPG1", "to JPG", "toJPG1Click"},
                         {"toPNG1", "to PNG", "toPNG1Click"},
                         {"N4", "-", ""},
                         {"Print1", "Print", "Print1Click"},
                         {"PrintSetup1", "Print Setup", "PrintSetup1Click"},
                         {"N1", "-", ""},
                         {"FileExitItem", "E&xit", "FileExit1Execute"},
                         {"Edit1", "&Edit", ""},
                         {"CopyItem", "&Copy", "CopyItemClick", "Ctrl+C"},
                         {"N2", "-", ""},
                         {"Crop1", "Crop", "Crop1Click"},
                         {"Capture", "&Capture", ""},
                         {"DeskTop1", "DeskTop", "DeskTop1Click"},
                         {"Window1", "Window", "Window1Click"},
                         {"Region1", "Region", "Region1Click"},
                         {"AllScreens1", "All Screens", "AllScreens1Click"},
                         {"Screen1", "Screen", ""},
                         {"N5", "-", ""},
                         {"Delay1", "Delay", ""},
                         {"Delay0s", "No Delay", ""},
                         {"Delay1s", "1 Second", ""},
                         {"Delay2s", "2 Seconds", ""},
                         {"Delay3s", "3 Seconds", ""},
                         {"Delay5s", "5 Seconds", ""},
                         {"Delay10s", "10 Seconds", ""},
                         {"Delay30s", "30 Seconds", ""},
                         {"Delay60s", "60 Seconds", ""},
                         {"Pointer1", "Pointer", ""},
                         {"Help1", "&Help", ""},
                         {"Help2", "Help", "Help2Click"},
                         {"HelpAboutItem", "&About Kapto", "HelpAbout1Execute"},
                     });
}

TEST_F(CommandTableTest, PopUpMenus) {
  std::vector<TItem> items;
  std::vector<QAction*> actions;
  // Both menus go into one pair of lists, so Trigger can handle them in a single pass. Their
  // commands share handlers with the menu bar: ExportToGIF1 must reach the same toGIF1Click as
  // toGIF1 does.
  Collect(form.PopupMenu2, items, actions);
  Collect(form.PopupMenu1, items, actions);
  Trigger(form, items, actions);
  ExpectItems(items, {
                         {"ExportToGIF1", "Export To GIF", "toGIF1Click"},
                         {"ExportToJPG1", "Export To JPG", "toJPG1Click"},
                         {"ExportToBMP1", "Export To BMP", "toBMP1Click"},
                         {"ExportToPNG1", "Export To PNG", "toPNG1Click"},
                         {"GetWindow1", "Get Window", "Window1Click"},
                         {"GetDesktop1", "Get Desktop", "DeskTop1Click"},
                         {"GetRegion1", "Get Region", "Region1Click"},
                         {"GetAllScreens1", "Get All Screens", "AllScreens1Click"},
                         {"GetScreen1", "Get Screen", ""},
                         {"Delay1", "Delay", ""},
                         {"Delay0s", "No Delay", ""},
                         {"Delay1s", "1 Second", ""},
                         {"Delay2s", "2 Seconds", ""},
                         {"Delay3s", "3 Seconds", ""},
                         {"Delay5s", "5 Seconds", ""},
                         {"Delay10s", "10 Seconds", ""},
                         {"Delay30s", "30 Seconds", ""},
                         {"Delay60s", "60 Seconds", ""},
                         {"Pointer1", "Pointer", ""},
                         {"N3", "-", ""},
                         {"Restore1", "Restore", "Restore1Click"},
                         {"Exit1", "Exit", "Exit1Click"},
                     });
}

TEST_F(CommandTableTest, ToolBarButtonsSeparatorsAndMeasures) {
  // The window has to be on the screen before the measurements below, as the tool bar's layout
  // places its buttons only then.
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  std::vector<TItem> items;
  std::vector<QAction*> actions;
  // Takes separators even when they have no name, but skips other unnamed actions, which the table
  // could not identify.
  for (QAction* action : form.ToolBar1->actions())
    if (!action->objectName().isEmpty() || action->isSeparator()) {
      // A button's caption is set empty here, not read, and its shortcut is not collected. This
      // table therefore checks names, order and handlers only.
      items.push_back({action->objectName().toStdString(), action->isSeparator() ? "-" : "", ""});
      if (!action->isSeparator()) actions.push_back(action);
    }
  Trigger(form, items, actions);
  ExpectItems(items, {
                         {"ToolButton1", "", ""},
                         {"ToolButton2", "", ""},
                         {"ToolButton11", "", "ToolButton11Click"},
                         {"ToolButton3", "-", ""},
                         {"ToolButton5", "", "CopyItemClick"},
                         {"ToolButton4", "-", ""},
                         {"ToolButton6", "", "ToolButton6Click"},
                         {"ToolButton7", "", "ToolButton7Click"},
                         {"ToolButton12", "", "ToolButton12Click"},
                         {"ToolButton8", "-", ""},
                         {"ToolButton9", "", "DeskTop1Click"},
                         {"ToolButton10", "", "Window1Click"},
                     });

  EXPECT_EQ(form.ToolBar1->height(), 27);
  EXPECT_EQ(form.statusBar()->height(), 19);
  // The first button 5 pixels in from the bar's 1-pixel border; buttons 29
  // wide, the Save button with its arrow beside; separators 8 wide.
  const auto face = [&](const char* name) { return form.ToolBar1->findChild<QWidget*>(name); };
  EXPECT_EQ(face("ToolButton1")->x(), 1 + 5);
  // The running left edge: 6 for ToolButton1, 6 + 29 = 35 for ToolButton2, 35 + 43 = 78 for
  // ToolButton11, 78 + 29 = 107 for the separator ToolButton3 and 107 + 8 = 115 for ToolButton5.
  // Any gap or overlap between neighbours breaks the chain.
  int x = face("ToolButton1")->x();
  for (const char* name : {"ToolButton1", "ToolButton2", "ToolButton11", "ToolButton3",
                           "ToolButton5", "ToolButton4", "ToolButton6", "ToolButton7",
                           "ToolButton12", "ToolButton8", "ToolButton9", "ToolButton10"}) {
    SCOPED_TRACE(name);
    QWidget* w = face(name);
    // Stops before the null pointer is used when the bar has no widget of that name.
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->x(), x);
    const bool separator = std::string(name) == "ToolButton3" ||
                           std::string(name) == "ToolButton4" || std::string(name) == "ToolButton8";
    // The Save button's 43 is the usual 29 plus 14 for its arrow.
    EXPECT_EQ(w->width(), separator ? 8 : std::string(name) == "ToolButton2" ? 43 : 29);
    // Advances by the measured width, not the expected one, so one wrong width is reported once
    // and does not make all later positions fail too.
    x += w->width();
  }

  auto* save = qobject_cast<QToolButton*>(face("ToolButton2"));
  EXPECT_EQ(save->menu(), form.PopupMenu2);
  // In this mode only the arrow opens the menu, while a click on the button's face still triggers
  // its own action.
  EXPECT_EQ(save->popupMode(), QToolButton::MenuButtonPopup);
}

TEST_F(CommandTableTest, HintsSplitIntoTooltipAndStatusText) {
  // Some commands expect the same text in both columns. The comparison is exact, so the leading
  // space in ToolButton7's status text is part of what is checked.
  const struct {
    const char* component;
    const char* tooltip;
    const char* status;
  } cases[] = {
      {"File1", "File related commands", "File related commands"},
      {"FileExitItem", "Exit", "Exit application"},
      {"Edit1", "Edit commands", "Edit commands"},
      {"CopyItem", "Copy", "Copies the selection and puts it on the Clipboard"},
      {"Help1", "Help topics", "Help topics"},
      {"HelpAboutItem", "About", "Displays program information, version number, and copyright"},
      {"ToolButton1", "Open", "Open a New Picture"},
      {"ToolButton2", "Save", "Save Current Picture"},
      {"ToolButton11", "Print", "Print Current Picture"},
      {"ToolButton5", "Copy", "Copies Picture To ClipBoard"},
      {"ToolButton6", "Zoom In", "Zoom In Picture"},
      {"ToolButton7", "Zoom Out", " Zoom Out of Picture"},
      {"ToolButton12", "Reset Zoom", "Reset Zoom"},
      {"ToolButton9", "Capture Desktop", "Captures the Desktop"},
      {"ToolButton10", "Capture Window", "Captures Active Window"},
      {"toPNG1", "Export To PNG", "Saves Current Picture As PNG"},
      {"ExportToPNG1", "Export To PNG", "Saves Current Picture As PNG"},
  };
  for (const auto& c : cases) {
    QAction* action = Find(c.component);
    // Find has already reported a missing action; this ends the test before the pointer is used.
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->toolTip(), c.tooltip) << c.component;
    EXPECT_EQ(action->statusTip(), c.status) << c.component;
  }
}

TEST_F(CommandTableTest, StatusBarShowsTheHoveredButtonsLongHint) {
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  for (const auto& [button, status] : {std::pair{"ToolButton9", "Captures the Desktop"},
                                       std::pair{"ToolButton12", "Reset Zoom"}}) {
    auto* face = form.ToolBar1->findChild<QWidget*>(button);
    // A hand-made enter event stands in for the mouse, so the test does not depend on where the
    // real pointer is. sendEvent delivers it before returning, and the message can be read at
    // once.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), face->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(face, &enter);
    EXPECT_EQ(form.statusBar()->currentMessage(), status);
    // Ends the hover, so that the next button starts without this one still being pointed at.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(face, &leave);
  }
}

TEST_F(CommandTableTest, EverythingEnabledAtStart) {
  // The search is recursive and so reaches the actions of submenus and pop-ups as well; unnamed
  // ones are not part of the command table and are passed over.
  for (QAction* action : form.findChildren<QAction*>()) {
    if (action->objectName().isEmpty()) continue;
    EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();
  }
}

TEST_F(CommandTableTest, EditMenuRunsEdit1ClickAsItOpens) {
  form.forward = false;
  // Emits the signal by hand, which tests the connection without opening a pop-up. The name Edit1
  // belongs to both the menu and its action, so the type argument picks the menu.
  emit Find<QMenu>("Edit1")->aboutToShow();
  EXPECT_EQ(form.calls, std::vector<std::string>{"Edit1Click"});
}

TEST_F(CommandTableTest, CtrlCRunsCopyWhileTheWindowHasTheFocus) {
  form.show();
  form.activateWindow();
  // Qt matches a window's shortcuts only while that window is active, so the key press must wait
  // for this.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  form.forward = false;
  QTest::keyClick(&form, Qt::Key_C, Qt::ControlModifier);
  // Compares the whole list, so neither showing nor activating the window may have run a recorded
  // handler before.
  EXPECT_EQ(form.calls, std::vector<std::string>{"CopyItemClick"});
}

}  // namespace
}  // namespace kapto
