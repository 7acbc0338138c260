// The program entry: a capture from the command line, or the main window.
#include <QApplication>
#include <exception>
#include <memory>
#include <optional>

#include "app/command_line.h"
#include "app/command_line_capture.h"
#include "app/error_report.h"
#include "app/sdi_main.h"
#include "app/window_system_choice.h"
#include "platform/graphics/screen.h"
#include "platform/qt/desktop_help.h"
#include "platform/qt/font_config_warm_up.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/settings_registry.h"

int main(int argc, char** argv) {
  const kapto::TCommandLine commandLine = kapto::HandleCommandLine(argc, argv);
  if (commandLine.status) return *commandLine.status;
  if (commandLine.capture) return kapto::RunCommandLineCapture(*commandLine.capture, argc, argv);
  if (commandLine.listScreens) return kapto::ListScreens(argc, argv);
  // Runs while Qt loads its platform plugin; the window's first text needs it.
  kapto::TFontConfigWarmUp fonts;
  // The menu bar is the window's own, as the form describes it; asking the
  // desktop for a global one would also cost a D-Bus round at start-up.
  QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  QApplication application(argc, argv);
  // The title of the taskbar entry and of the program's message boxes.
  QApplication::setApplicationName("Kapto");
  // The program ends when its main window closes, not when the last window
  // is hidden (the main window may sit in the tray).
  QApplication::setQuitOnLastWindowClosed(false);

  kapto::TDesktopHelp help;
  help.SetHelpFile("Kapto.hlp");
  // Without a display the program cannot work: say why, and end.
  std::unique_ptr<kapto::TDesktopWindowSystem> windowSystem;
  try {
    windowSystem = kapto::OpenWindowSystem();
  } catch (const std::exception& e) {
    kapto::ShowErrorReport(nullptr, e.what());
    return 1;
  }
  kapto::TDesktopWindowSystem& windows = *windowSystem;
  kapto::TScreenInstaller screen(windows);
  kapto::TQtClipboard clipboard;
  kapto::TSettingsRegistry registry;

  kapto::TSDIAppForm form({windows, clipboard, registry, help});
  form.SetCaptureSource(windows.Grabber());
  form.Loaded();
  form.show();
  return QApplication::exec();
}
