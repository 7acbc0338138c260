// SPDX-License-Identifier: GPL-3.0-or-later
// Long use in one process: 300 cycles of desktop capture, copy and export
// of a 1920x1080 depth-24 screen, with the resident memory at the start and
// at the end. Target: it grows by less than 2 MB.
//
// The screen is a real Xvfb read through the X11 backend (shared memory and
// X replies are where a capture could leak), the clipboard is Qt's on that
// display, and the exports are real files, each replacing the one before.
// Only the capture's pause is left out: it waits and holds nothing.
//
//     soak_bench [cycles [report-every]]    (default 300 cycles, every 50)
#include <malloc.h>
#include <QApplication>
#include <QTimer>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "output/export_commands.h"
#include "picture/picture_commands.h"
#include "platform/graphics/screen.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/x11/tests/test_x_server.h"
#include "platform/x11/x11_window_system.h"

using namespace kapto;

namespace {

// The resident set in kB, from the kernel's own count, once the allocator
// has handed back the free memory it keeps: what is left is memory in use,
// not the last frame's buffers waiting for reuse.
long ResidentKB() {
  ::malloc_trim(0);
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}

// The X11 windows without the capture's pause.
class TNoPause final : public TWindowSystem {
 public:
  explicit TNoPause(TWindowSystem& windows) : windows_(windows) {}
  HWND GetForegroundWindow() override { return windows_.GetForegroundWindow(); }
  std::unique_ptr<TDC> GetWindowDC(HWND window) override { return windows_.GetWindowDC(window); }
  void Sleep(unsigned) override {}

 private:
  TWindowSystem& windows_;
};

// No main window to hide: the bench has none.
class TNoForm final : public TFormWindow {
 public:
  void Hide() override {}
  void Show() override {}
  void ProcessMessages() override { QCoreApplication::processEvents(); }
  void ShowStatus(const std::string&) override {}
  void After(unsigned milliseconds, std::function<void()> due) override {
    QTimer::singleShot(std::chrono::milliseconds(milliseconds), std::move(due));
  }
};

// Answers each export with the same path, as a user saving over the last file.
class TFixedSaveDialog final : public TSavePictureDialog {
 public:
  std::string answer;
  bool Execute() override {
    FileName = answer;
    return true;
  }
};

class TCountingMessages final : public TMessageBox {
 public:
  int count = 0;
  void ShowMessage(const std::string&) override { ++count; }
};

}  // namespace

int main(int argc, char** argv) {
  const int cycles = argc > 1 ? std::atoi(argv[1]) : 300;
  const int every = argc > 2 ? std::max(1, std::atoi(argv[2])) : 50;
  constexpr int W = 1920, H = 1080;
  test::TXvfb server(W, H, 24);
  test::TPixelWindow desktop(
      Rect(0, 0, W, H),
      [](int x, int y) { return static_cast<std::uint32_t>(x * 7919 ^ y * 104729); },
      test::TWindowKind::Desktop);
  ::setenv("QT_QPA_PLATFORM", "xcb", 1);
  int qtArgc = 1;
  QApplication app(qtArgc, argv);

  TX11WindowSystem x11;
  TScreenInstaller installed(x11);
  TNoPause windows(x11);
  TNoForm form;
  TQtClipboard clipboard;
  TControlFlag zoomIn, zoomOut, crop;
  TImage image;
  TPictureCommands pictures({image, form, windows, clipboard, zoomIn, zoomOut, crop});
  TFixedSaveDialog dialog;
  TCountingMessages messages;
  TExportCommands exports({image, dialog, messages, [&] { pictures.EraseSelection(); }});

  const auto dir =
      std::filesystem::temp_directory_path() / ("kapto-soak-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  void (TExportCommands::*const commands[])() = {
      &TExportCommands::toBMP1Click, &TExportCommands::toGIF1Click, &TExportCommands::toJPG1Click};
  const char* const names[] = {"soak.bmp", "soak.gif", "soak.jpg"};

  // The first round of the three formats sets up what each keeps for the
  // next time (the picture, the encoders' tables, the allocator's arenas);
  // growth is counted from there.
  const long before = ResidentKB();
  long afterFirst = 0;
  for (int i = 0; i < cycles; ++i) {
    pictures.DeskTop1Click();
    pictures.CopyItemClick();
    QCoreApplication::processEvents();
    dialog.answer = (dir / names[i % 3]).string();
    (exports.*commands[i % 3])();
    if (i == 2) afterFirst = ResidentKB();
    if ((i + 1) % every == 0) std::printf("cycle %3d: %ld kB resident\n", i + 1, ResidentKB());
  }
  const long end = ResidentKB();
  std::filesystem::remove_all(dir);

  const long growth = end - afterFirst;
  std::printf(
      "screen %dx%d depth 24 on Xvfb, %s; %d cycles of capture, copy, export "
      "(BMP, GIF, JPEG in turn)\n",
      W, H, x11.UsesSharedMemory() ? "MIT-SHM" : "GetImage", cycles);
  std::printf("resident before the first cycle: %ld kB\n", before);
  std::printf("resident after the first round:  %ld kB (3 cycles, one per format)\n", afterFirst);
  std::printf("resident after the last cycle:   %ld kB\n", end);
  std::printf("growth since the first round: %ld kB (target: under 2048 kB) %s\n", growth,
              growth < 2048 ? "PASS" : "FAIL");
  if (messages.count != 0) std::printf("%d export messages\n", messages.count);
  return growth < 2048 && messages.count == 0 ? 0 : 1;
}
