// SPDX-License-Identifier: GPL-3.0-or-later
// The program entry: a capture from the command line, or the main window.
// One window per desktop: a second start shows the first one's window. A
// picture copied to the clipboard outlives the window (TServedClipboard).
#include <QApplication>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/cli/command_line.h"
#include "app/cli/command_line_capture.h"
#include "app/clipboard/clipboard_take_over.h"
#include "app/clipboard/served_clipboard.h"
#include "app/instance/single_instance.h"
#include "app/text/message_texts.h"
#include "app/text/translations.h"
#include "app/window/error_report.h"
#include "app/window/sdi_main.h"
#include "platform/graphics/screen.h"
#include "platform/qt/desktop_help.h"
#include "platform/qt/font_config_warm_up.h"
#include "platform/qt/settings_registry.h"
#include "platform/session/toolkit_visual.h"
#include "platform/session/window_system_choice.h"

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
  // No window could be drawn (nor a message box): say why on the terminal.
  std::vector<std::string> visual;
  try {
    visual = kapto::ToolkitVisualArguments();
  } catch (const std::exception& e) {
    // A core application needs no window; the translators need one.
    QCoreApplication core(argc, argv);
    const kapto::TTranslations translations;
    std::fprintf(stderr, "kapto: %s\n",
                 kapto::TranslatedMessage(e.what()).toLocal8Bit().constData());
    return 1;
  }
  std::vector<char*> arguments(argv, argv + argc);
  for (std::string& argument : visual) arguments.push_back(argument.data());
  int count = static_cast<int>(arguments.size());
  arguments.push_back(nullptr);
  QApplication application(count, arguments.data());
  // The title of the taskbar entry and of the program's message boxes.
  QApplication::setApplicationName("Kapto");
  // Menus, messages and Qt's own dialogs in the user's language.
  const kapto::TTranslations translations;
  // The program ends when its main window closes, not when the last window
  // is hidden (the main window may sit in the tray).
  QApplication::setQuitOnLastWindowClosed(false);

  kapto::TSingleInstance instance;
  if (!instance.First()) return 0;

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
  kapto::TServedClipboard clipboard;
  kapto::TSettingsRegistry registry;
  // The picture of a Kapto that served the clipboard after its window closed.
  std::unique_ptr<kapto::TClipboardTakeOver> takeOver;
  if (!instance.TakenOver().isEmpty())
    takeOver = std::make_unique<kapto::TClipboardTakeOver>(instance.TakenOver(), clipboard);

  auto form = std::make_unique<kapto::TSDIAppForm>(
      kapto::TSDIAppPlatform{windows, clipboard, registry, help});
  form->SetCaptureSource(windows.Grabber());
  instance.OnShow([&form] { form->Restore1Click(); });
  form->Loaded();
  form->show();
  const int status = QApplication::exec();
  instance.OnShow(nullptr);
  form.reset();  // the window and the tray icon go
  takeOver.reset();
  clipboard.KeepAfterExit([&instance, &clipboard] {
    instance.HandOver([&clipboard] {
      kapto::TClipboardPicture* picture = clipboard.Served();
      return picture ? picture->BMP() : QByteArray();
    });
  });
  return status;
}
