// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/command_line_capture.h"

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QStandardPaths>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "app/cli/standard_output_stream.h"
#include "app/clipboard/clipboard_picture.h"
#include "app/clipboard/served_clipboard.h"
#include "app/instance/detached_run.h"
#include "app/region/region_selection.h"
#include "app/text/message_texts.h"
#include "app/text/translations.h"
#include "output/picture_writers.h"
#include "output/png_image.h"
#include "picture/picture_commands.h"
#include "platform/graphics/errors.h"
#include "platform/graphics/file_descriptor.h"
#include "platform/graphics/picture.h"
#include "platform/graphics/screen.h"
#include "platform/screen_composition.h"
#include "platform/session/clipboard_serving.h"
#include "platform/session/window_system_choice.h"

namespace kapto {

namespace {

// A failure with the status it ends the program with.
struct EExit : EPlatformError {
  EExit(int status, const std::string& message) : EPlatformError(message), status(status) {}
  int status;
};

// Each line of `message`, in the user's language where the table of
// messages has it, on a line of its own on standard error.
void Say(const std::string& english) {
  const std::string message = TranslatedMessage(english).toLocal8Bit().toStdString();
  std::size_t start = 0;
  while (start <= message.size()) {
    const std::size_t end = message.find('\n', start);
    const std::string line = message.substr(start, end == std::string::npos ? end : end - start);
    if (!line.empty()) std::fprintf(stderr, "kapto: %s\n", line.c_str());
    if (end == std::string::npos) break;
    start = end + 1;
  }
}

// The application and its translators, which must live as long as it does
// (a translator uninstalls itself when it goes).
struct TApplication {
  std::unique_ptr<QCoreApplication> application;
  std::unique_ptr<TTranslations> translations;
};

// The toolkit's application: a Wayland desktop's screens are known through
// Qt's windowing, and so is the clipboard; the region selection needs
// widgets; an X11 capture to a file needs neither.
TApplication MakeApplication(bool widgets, bool clipboard, int& argc, char** argv) {
  bool wayland = true;
  try {
    wayland = CapturesThroughWayland();
  } catch (const std::exception&) {
    // A KAPTO_CAPTURE that names nothing is said when the grabber is chosen.
  }
  std::unique_ptr<QCoreApplication> application;
  if (widgets)
    application = std::make_unique<QApplication>(argc, argv);
  else if (wayland || clipboard)
    application = std::make_unique<QGuiApplication>(argc, argv);
  else
    application = std::make_unique<QCoreApplication>(argc, argv);
  QCoreApplication::setApplicationName("Kapto");
  // The region selection's hint and the messages in the user's language.
  auto translations = std::make_unique<TTranslations>();
  return {std::move(application), std::move(translations)};
}

TBitmapImage Grab(const TCaptureRequest& request, TScreenGrabber& grabber) {
  switch (request.mode) {
    case TCaptureMode::Desktop:
      return grabber.GrabScreen(PrimaryOf(grabber.Screens()));
    case TCaptureMode::Window: {
      TBitmapImage picture = grabber.GrabActiveWindow(PrimaryOf(grabber.Screens()));
      if (picture.Empty()) throw EExit(ExitCaptureFailed, std::string(kNoWindowInFront) + ".");
      return picture;
    }
    case TCaptureMode::AllScreens:
      return grabber.GrabAllScreens();
    case TCaptureMode::Screen: {
      const std::vector<TScreenArea> screens = grabber.Screens();
      const TScreenArea* screen = ScreenNamed(screens, request.screen);
      if (screen == nullptr) {
        std::string names;
        for (const TScreenArea& s : screens) names += (names.empty() ? "" : ", ") + s.name;
        throw EExit(ExitCaptureFailed, "There is no screen called \"" + request.screen +
                                           "\" (the screens: " + names + ").");
      }
      return grabber.GrabScreen(*screen);
    }
    case TCaptureMode::Area:
      return grabber.GrabArea(request.area);
    case TCaptureMode::SelectedRegion: {
      const std::vector<TScreenArea> screens = ScreensInPicture(grabber.Screens());
      TBitmapImage desktop = grabber.GrabAllScreens();
      const std::optional<TRect> chosen = SelectRegion(desktop, screens);
      if (!chosen) throw ECaptureCancelled("The region selection was cancelled.");
      return CutArea(desktop, *chosen);
    }
  }
  return {};
}

// A new file in the pictures folder named after the moment, never one that
// is there: the name is taken by creating it empty, and the picture then
// replaces that empty file.
std::string NewPictureFile() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  if (folder.isEmpty()) folder = QDir::homePath() + "/Pictures";
  if (!QDir().mkpath(folder))
    throw EExit(ExitNotWritten, "Cannot create the folder " + folder.toStdString());
  const QString stem =
      folder + "/kapto-" + QDateTime::currentDateTime().toString("yyyy-MM-dd-HHmmss");
  for (int n = 1;; ++n) {
    const std::string path =
        (n == 1 ? stem : stem + "-" + QString::number(n)).toStdString() + ".png";
    const TFileDescriptor created(
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (created.Get() >= 0) return path;
    const int error = errno;
    if (error != EEXIST || n == 1000) throw EFCreateError(path, error);
  }
}

void WriteFile(TBitmap& bitmap, const std::string& path) {
  TPicture picture;
  picture.Assign(&bitmap);
  WriterForFile(path)(picture, path);
}

void Deliver(const TCaptureRequest& request, TBitmap& bitmap) {
  if (request.output == "-") {
    TStandardOutputStream out;
    CompressPNG(&bitmap, out);
    return;
  }
  if (request.output) {
    WriteFile(bitmap, *request.output);
    return;
  }
  const std::string path = NewPictureFile();
  try {
    WriteFile(bitmap, path);
  } catch (...) {
    ::unlink(path.c_str());
    throw;
  }
  std::printf("%s\n", path.c_str());
}

// Through the wlroots data-control protocol, where the compositor offers
// it (sway, KWin): a process without a window may set the clipboard there.
// The formats are those of the window's Copy; the PNG file is made at the
// first paste and kept, a BMP file at each paste of one.
void ServeThroughDataControl(TBitmap& bitmap, const TReport& report) {
  // Elsewhere (GNOME Shell) a compositor gives the clipboard only to a
  // client the user has just used, with the serial of that input: a command
  // has none.
  const std::unique_ptr<TSelectionSource> selection = OpenWindowlessSelection();
  if (!selection)
    throw EExit(ExitNotWritten,
                "A command cannot put the picture on this Wayland desktop's clipboard; "
                "--output - | wl-copy does.");
  const TClipboardPicture picture(bitmap);
  std::vector<std::string> types;
  for (const QString& format : picture.formats()) types.push_back(format.toStdString());
  const auto content = [&picture](const std::string& mimeType) {
    const QByteArray bytes = picture.data(QString::fromStdString(mimeType));
    // An encoder that failed gives nothing: the paste gets nothing.
    if (bytes.isEmpty()) throw EPlatformError("The picture could not be encoded");
    return bytes.toStdString();
  };
  if (!selection->Set(types, content))
    throw EExit(ExitNotWritten, "The clipboard did not take the picture.");
  // The compositor holds the selection: the shell may go on.
  report(ExitDone);
  selection->Serve();
}

// The picture goes on the clipboard; the command then ends and the process
// serves the picture in the background until another program owns the
// clipboard (or hands it to a clipboard manager), or the session ends.
void Serve(TBitmap& bitmap, const TReport& report) {
  if (!TServedClipboard::CanBeTakenOver()) {
    ServeThroughDataControl(bitmap, report);
    return;
  }
  TServedClipboard clipboard;
  clipboard.AssignBitmap(bitmap);
  if (!clipboard.Served()) throw EExit(ExitNotWritten, "The clipboard did not take the picture.");
  report(ExitDone);
  clipboard.KeepAfterExit([] {});
}

// The screen of a region choice held still before the toolkit loads, which
// is most of the wait for the overlay: the X server shows the frozen screen
// at once. Nothing where that cannot be (Wayland, a delay first, no display:
// said when the window system is opened again).
std::unique_ptr<TDesktopWindowSystem> FrozenForRegion(const TCaptureRequest& request) {
  if (request.mode != TCaptureMode::SelectedRegion || request.delaySeconds != 0) return nullptr;
  try {
    if (CapturesThroughWayland()) return nullptr;
    std::unique_ptr<TDesktopWindowSystem> windows = OpenWindowSystem();
    windows->FreezeScreen();
    return windows;
  } catch (const std::exception&) {
    return nullptr;
  }
}

int Run(const TCaptureRequest& request, const TReport& report,
        std::unique_ptr<TDesktopWindowSystem> windows) {
  TBitmap bitmap;
  try {
    if (!windows) windows = OpenWindowSystem();
    TScreenInstaller screen(*windows);
    TScreenGrabber& grabber = windows->Grabber();
    if (request.pointer) {
      const TCaptureAbilities abilities = grabber.Abilities();
      if (abilities.pointer)
        grabber.IncludePointer(true);
      else
        Say("The pointer cannot be shown: " + abilities.noPointer + ".");
    }
    std::this_thread::sleep_for(std::chrono::seconds(request.delaySeconds));
    bitmap.SetHandle(std::make_shared<TBitmapImage>(Grab(request, grabber)));
    windows->ThawScreen();
  } catch (const EExit& e) {
    Say(e.what());
    return e.status;
  } catch (const ECaptureCancelled& e) {
    Say(e.what());
    return ExitCancelled;
  } catch (const std::exception& e) {
    Say(e.what());
    return ExitCaptureFailed;
  }
  try {
    TScreenInstaller screen(*windows);
    if (request.clipboard) {
      Serve(bitmap, report);
      return ExitDone;
    }
    Deliver(request, bitmap);
    std::fflush(stdout);
  } catch (const EExit& e) {
    Say(e.what());
    return e.status;
  } catch (const std::exception& e) {
    Say(e.what());
    return ExitNotWritten;
  }
  return ExitDone;
}

}  // namespace

int RunCommandLineCapture(const TCaptureRequest& request, int argc, char** argv) {
  const auto run = [&](const TReport& report, int noBackground) {
    std::unique_ptr<TDesktopWindowSystem> frozen = FrozenForRegion(request);
    const TApplication application = MakeApplication(request.mode == TCaptureMode::SelectedRegion,
                                                     request.clipboard, argc, argv);
    // Said once the application has set the user's locale: the system's
    // reason comes in the user's language too.
    if (noBackground != 0)
      Say("cannot go to the background: " + std::generic_category().message(noBackground));
    return Run(request, report, std::move(frozen));
  };
  // Only the process that put the picture on the clipboard can serve it (on
  // Wayland only that client): with --clipboard it stays, in the background.
  if (request.clipboard) return RunDetached(run);
  return run([](int) {}, 0);
}

int ListScreens(int argc, char** argv) {
  const TApplication application = MakeApplication(false, false, argc, argv);
  try {
    const std::unique_ptr<TDesktopWindowSystem> windows = OpenWindowSystem();
    for (const TScreenArea& s : windows->Grabber().Screens())
      std::printf("%s %dx%d+%d+%d scale %g%s\n", s.name.c_str(), s.layout.Width(),
                  s.layout.Height(), s.layout.left, s.layout.top, s.scale,
                  s.primary ? " primary" : "");
  } catch (const std::exception& e) {
    Say(e.what());
    return ExitCaptureFailed;
  }
  return ExitDone;
}

}  // namespace kapto
