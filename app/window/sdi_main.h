// SPDX-License-Identifier: GPL-3.0-or-later
// TSDIAppForm: the main window. Menu bar, tool bar, the scrolling picture
// view, the status bar and the tray icon with its pop-up; every command of
// the command table is a handler method here, run inside the default error
// report. Picture commands go to TPictureCommands, print and export to
// TOutputCommands.
#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/settings/capture_settings.h"
#include "app/window/output_commands.h"
#include "picture/picture_commands.h"
#include "platform/help.h"
#include "platform/image_control.h"
#include "platform/registry.h"
#include "platform/window_system.h"

class QMenu;
class QScrollArea;
class QToolBar;
class QToolButton;

namespace kapto {

class TActionState;
class TPlacementWindow;
class TTrayIcon;
class TWindowBounds;

// What the main window reaches outside its own widgets.
struct TSDIAppPlatform {
  TWindowSystem& windows;
  TClipboard& clipboard;
  TRegistry& registry;
  THelp& help;
};

class TSDIAppForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit TSDIAppForm(TSDIAppPlatform platform);
  ~TSDIAppForm() override;

  // The grabber of the captures beyond Desktop and Window (Region, All
  // Screens, Screen), whose abilities decide the Pointer item; the stored
  // Delay and Pointer settings are read now.
  void SetCaptureSource(TScreenGrabber& grabber);

  // Ends the creation before the window is first shown: FormCreate now, the
  // window's and the tray's icons once the window is on the screen.
  void Loaded();

  // Runs one handler inside the default error report: an exception it raises
  // is shown, and the program goes on with the state the handler reached. A
  // cancel by the user (ECaptureCancelled) goes to the status bar instead.
  void Run(void (TSDIAppForm::*handler)());
  void Run(const std::function<void()>& handler);

  // The default error report.
  virtual void ShowException(const std::string& message);

  // Shell handlers.
  virtual void FormCreate();
  virtual void FormDestroy();
  virtual void FileExit1Execute();
  virtual void Exit1Click();
  virtual void Help2Click();
  virtual void HelpAbout1Execute();
  virtual void Restore1Click();
  // Picture handlers.
  virtual void DeskTop1Click();
  virtual void Window1Click();
  virtual void Region1Click();
  virtual void AllScreens1Click();
  virtual void ScreenClick(const std::string& name);
  virtual void ToolButton6Click();
  virtual void ToolButton7Click();
  virtual void ToolButton12Click();
  virtual void Edit1Click();
  virtual void Crop1Click();
  virtual void CopyItemClick();
  virtual void Image1MouseDown(TMouseButton button, int x, int y);
  virtual void Image1MouseMove(int x, int y);
  virtual void Image1MouseUp(TMouseButton button, int x, int y);
  // Print and export handlers.
  virtual void Print1Click();
  virtual void ToolButton11Click();
  virtual void PrintSetup1Click();
  virtual void toGIF1Click();
  virtual void toBMP1Click();
  virtual void toJPG1Click();
  virtual void toPNG1Click();

  TPictureCommands& Picture() { return *picture_; }
  TImage& Image1() { return image1_; }
  TTrayIcon& StTrayIcon1() { return *trayIcon_; }
  TPlacementWindow& Placement();
  QMenu* PopupMenu1 = nullptr;  // the tray's
  QMenu* PopupMenu2 = nullptr;  // the Save button's drop-down
  QToolBar* ToolBar1 = nullptr;
  QScrollArea* ScrollBox1 = nullptr;

  // The outer bounds of the form description, before any stored placement.
  static constexpr int kFormLeft = 369;
  static constexpr int kFormTop = 123;
  static constexpr int kFormWidth = 483;
  static constexpr int kFormHeight = 340;

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenus();
  void BuildToolBar();
  void BuildPopupMenus();
  // Region, All Screens, Screen, Delay and Pointer in the Capture menu and
  // the tray's pop-up (capture_modes_menu.cpp).
  void BuildCaptureModes();
  void FillScreenMenu(QMenu* menu);
  void ApplyCaptureSettings(const TCaptureSettings& settings);
  QAction* AddCommand(QWidget* menu, const char* component, const QString& caption,
                      const QString& hint, void (TSDIAppForm::*handler)());

  TSDIAppPlatform platform_;
  TImage image1_;
  TOutputCommands output_;
  std::unique_ptr<TWindowBounds> bounds_;
  std::unique_ptr<TFormWindow> formWindow_;
  std::unique_ptr<TActionState> toolButton6_;
  std::unique_ptr<TActionState> toolButton7_;
  std::unique_ptr<TActionState> crop1_;
  std::unique_ptr<TPictureCommands> picture_;
  TTrayIcon* trayIcon_ = nullptr;
  QWidget* view_ = nullptr;  // the picture control's widget
  TScreenGrabber* grabber_ = nullptr;
  TCaptureSettings captureSettings_;
  QAction* pointer1_ = nullptr;
  QMenu* delay1_ = nullptr;
  std::vector<QAction*> delayItems_;
  bool iconsPending_ = false;  // until the window is first painted
};

}  // namespace kapto
