// SPDX-License-Identifier: GPL-3.0-or-later
// Real X servers for tests: an Xvfb of its own on a free display, openbox on
// it, and clients that show known pixels. Everything stops when destroyed.
#pragma once

#include <sys/types.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/bitmap_image.h"
#include "platform/graphics/types.h"
#include "platform/x11/xcb_connection.h"

namespace kapto::test {

// A child process, ended (SIGTERM, then waited for) when destroyed.
class TChildProcess {
 public:
  explicit TChildProcess(const std::vector<std::string>& argv, int keepFd = -1);
  ~TChildProcess();
  TChildProcess(const TChildProcess&) = delete;
  TChildProcess& operator=(const TChildProcess&) = delete;

 private:
  pid_t pid_ = -1;
};

// Xvfb on a display it picked itself; `extraArgs` such as "-extension MIT-SHM".
// Sets $DISPLAY for this process while it runs.
class TXvfb {
 public:
  TXvfb(int width, int height, int depth, const std::vector<std::string>& extraArgs = {});
  ~TXvfb();
  const std::string& Display() const { return display_; }

 private:
  std::string display_;
  std::unique_ptr<TChildProcess> server_;
};

// openbox on the current display; returns once it manages the screen.
class TOpenbox {
 public:
  TOpenbox();

 private:
  TChildProcess process_;
};

// A desktop window (a window manager keeps it undecorated, below all
// others), or a normal top-level window.
enum class TWindowKind { Desktop, Normal };

// A client that shows a picture over `area`: `pixel(x, y)` gives the X
// pixel value. Returns once the window is on screen.
class TPixelWindow {
 public:
  TPixelWindow(TRect area, const std::function<std::uint32_t(int, int)>& pixel, TWindowKind kind,
               const std::string& title = "");
  ~TPixelWindow();

  xcb_connection_t* Connection() const { return connection_.get(); }
  xcb_window_t Id() const { return window_; }
  // The frame the window manager put around it (the window itself without one).
  xcb_window_t Frame();

 private:
  TXcbConnection connection_;
  xcb_window_t window_;
};

// The root window's pixel values in `area`, read with plain GetImage on a
// connection of the test's own, row by row as 32-bit values.
std::vector<std::uint32_t> RootPixels(xcb_connection_t* connection, const TRect& area);

// The X pixel value a picture read from the screen holds at (x, y).
std::uint32_t PictureValue(const TBitmapImage& image, int x, int y);

// Waits until `done` holds, polling for up to `seconds`; false on time-out.
bool WaitFor(const std::function<bool()>& done, double seconds = 10);

}  // namespace kapto::test
