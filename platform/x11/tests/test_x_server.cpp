// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11/tests/test_x_server.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <stdexcept>
#include <thread>

#include "platform/x11/root_visual_format.h"
#include "platform/x11/top_level_window.h"

namespace kapto::test {

// Starts an X server and a window manager as child processes, and paints and reads known pixels
// through plain X requests. The server must come first: its constructor sets $DISPLAY, which
// openbox inherits when it is forked. What another process does in its own time, such as managing
// the screen or mapping a window, is polled for with a deadline, and a constructor that waits in
// vain throws.
TChildProcess::TChildProcess(const std::vector<std::string>& argv, int keepFd) {
  std::vector<char*> args;
  // execvp wants mutable pointers ending in a null one; these point into the strings of `argv`,
  // which outlive the fork.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    int devnull = open("/dev/null", O_RDWR);
    dup2(devnull, 0);
    dup2(devnull, 1);
    dup2(devnull, 2);
    // Closes what the test had open, such as the read end of the pipe in TXvfb, so the program
    // does not hold it. With `keepFd` at -1 nothing from 3 to 1023 stays open.
    for (int fd = 3; fd < 1024; ++fd)
      if (fd != keepFd) close(fd);
    execvp(args[0], args.data());
    // Reached only when execvp fails. _exit skips the exit handlers and buffered output that fork
    // copied from the test.
    _exit(127);
  }
}

TChildProcess::~TChildProcess() {
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}

// Xvfb picks a free display and writes its number and a newline to the pipe given with -displayfd.
// Reading that line therefore also waits until the server is up.
TXvfb::TXvfb(int width, int height, int depth, const std::vector<std::string>& extraArgs) {
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
  std::vector<std::string> argv = {
      "Xvfb",
      "-displayfd",
      std::to_string(fds[1]),
      "-screen",
      "0",
      std::to_string(width) + "x" + std::to_string(height) + "x" + std::to_string(depth),
      "-nolisten",
      "tcp"};
  argv.insert(argv.end(), extraArgs.begin(), extraArgs.end());
  server_ = std::make_unique<TChildProcess>(argv, fds[1]);
  // Only the child may hold the write end now. With this copy open, read would never report the
  // end of the pipe, and an Xvfb that exits without writing a number would hang the loop.
  close(fds[1]);
  std::string number;
  char ch;
  while (read(fds[0], &ch, 1) == 1 && ch != '\n') number += ch;
  close(fds[0]);
  if (number.empty()) throw std::runtime_error("Xvfb did not start");
  display_ = ":" + number;
  setenv("DISPLAY", display_.c_str(), 1);
}

TXvfb::~TXvfb() {
  server_.reset();
  unsetenv("DISPLAY");
}

namespace {

xcb_atom_t InternAtom(xcb_connection_t* c, const std::string& name) {
  TXcbReply<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
      c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(name.size()), name.c_str()), nullptr));
  if (!atom) throw std::runtime_error("InternAtom failed");
  return atom->atom;
}

// The property holds one window id, four bytes. While no window manager has set it the value has
// length zero, so the answer is false.
bool WindowManagerRuns() {
  TXcbConnection c;
  TXcbReply<xcb_get_property_reply_t> prop(xcb_get_property_reply(
      c.get(),
      xcb_get_property(c.get(), 0, c.Screen()->root,
                       InternAtom(c.get(), "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 0, 1),
      nullptr));
  return prop && xcb_get_property_value_length(prop.get()) == 4;
}

}  // namespace

TOpenbox::TOpenbox() : process_({"openbox", "--sm-disable"}) {
  if (!WaitFor(WindowManagerRuns)) throw std::runtime_error("openbox did not start");
}

// The pixels live in the window's background pixmap, so the server itself
// repaints them whenever the window is uncovered.
TPixelWindow::TPixelWindow(TRect area, const std::function<std::uint32_t(int, int)>& pixel,
                           TWindowKind kind, const std::string& title) {
  xcb_connection_t* c = connection_.get();
  const xcb_screen_t* screen = connection_.Screen();
  const auto width = static_cast<std::uint16_t>(area.Width());
  const auto height = static_cast<std::uint16_t>(area.Height());
  xcb_pixmap_t pixmap = xcb_generate_id(c);
  xcb_create_pixmap(c, screen->root_depth, pixmap, screen->root, width, height);
  xcb_gcontext_t gc = xcb_generate_id(c);
  xcb_create_gc(c, gc, pixmap, 0, nullptr);
  const int bytes = PixmapLayout(c, screen->root_depth).bitsPerPixel / 8;
  // Rows are padded to a multiple of four bytes: 151 pixels of 2 bytes take 302, rounded up to
  // 304.
  const std::size_t stride = (static_cast<std::size_t>(width) * bytes + 3) / 4 * 4;
  // The picture goes in bands of about 60000 bytes to stay within the size of an X request: 197
  // rows at a stride of 304. A row wider than that still goes alone, so the loop always advances.
  const int rowsPerRequest = static_cast<int>(std::max<std::size_t>(1, 60000 / stride));
  for (int top = 0; top < height; top += rowsPerRequest) {
    const int rows = std::min(rowsPerRequest, height - top);
    std::vector<std::uint8_t> data(stride * static_cast<std::size_t>(rows));
    for (int y = 0; y < rows; ++y)
      for (int x = 0; x < width; ++x) {
        const std::uint32_t v = pixel(x, top + y);
        std::memcpy(
            &data[stride * static_cast<std::size_t>(y) + static_cast<std::size_t>(x) * bytes], &v,
            static_cast<std::size_t>(bytes));
      }
    xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, width, static_cast<std::uint16_t>(rows),
                  0, static_cast<std::int16_t>(top), 0, screen->root_depth,
                  static_cast<std::uint32_t>(data.size()), data.data());
  }
  xcb_free_gc(c, gc);

  window_ = xcb_generate_id(c);
  const std::uint32_t values[] = {pixmap};
  xcb_create_window(c, XCB_COPY_FROM_PARENT, window_, screen->root,
                    static_cast<std::int16_t>(area.left), static_cast<std::int16_t>(area.top),
                    width, height, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                    XCB_CW_BACK_PIXMAP, values);
  // The window keeps using the pixmap as its background after the id is freed; the server drops
  // the contents when nothing refers to them.
  xcb_free_pixmap(c, pixmap);
  // The type is set before the window is mapped, because a window manager decides on frame and
  // stacking when it handles the map request.
  if (kind == TWindowKind::Desktop) {
    const xcb_atom_t type[] = {InternAtom(c, "_NET_WM_WINDOW_TYPE"),
                               InternAtom(c, "_NET_WM_WINDOW_TYPE_DESKTOP")};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window_, type[0], XCB_ATOM_ATOM, 32, 1, &type[1]);
  }
  if (!title.empty())
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window_, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        static_cast<std::uint32_t>(title.size()), title.data());
  // A window manager that is still starting may drop a map request: ask again.
  for (int attempt = 0; attempt < 20; ++attempt) {
    xcb_map_window(c, window_);
    xcb_flush(c);
    // Half a second for each of 20 attempts, so about ten seconds before giving up.
    if (WaitFor([&] { return IsViewable(c, window_); }, 0.5)) return;
  }
  throw std::runtime_error("the test window was not shown");
}

TPixelWindow::~TPixelWindow() {
  xcb_destroy_window(connection_.get(), window_);
  xcb_flush(connection_.get());
}

xcb_window_t TPixelWindow::Frame() {
  return TopLevelFrame(connection_.get(), connection_.Screen()->root, window_);
}

std::vector<std::uint32_t> RootPixels(xcb_connection_t* c, const TRect& area) {
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const TPixmapLayout layout = PixmapLayout(c, screen->root_depth);
  const int bytes = layout.bitsPerPixel / 8;
  std::vector<std::uint32_t> result;
  for (int y = area.top; y < area.bottom; ++y) {
    // One row for each request, so padding between rows never enters the offsets. The area must
    // lie on the screen: the server refuses any other, which gives no reply and throws.
    TXcbReply<xcb_get_image_reply_t> row(xcb_get_image_reply(
        c,
        xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root,
                      static_cast<std::int16_t>(area.left), static_cast<std::int16_t>(y),
                      static_cast<std::uint16_t>(area.Width()), 1, ~0u),
        nullptr));
    if (!row) throw std::runtime_error("GetImage failed");
    const std::uint8_t* data = xcb_get_image_data(row.get());
    for (int x = 0; x < area.Width(); ++x) {
      // Starts at zero because a 16-bit pixel fills only two of the four bytes.
      std::uint32_t v = 0;
      std::memcpy(&v, data + static_cast<std::size_t>(x) * bytes, static_cast<std::size_t>(bytes));
      result.push_back(v);
    }
  }
  return result;
}

// `done` is tried before the clock is looked at, so it runs at least once even with zero seconds.
// The deadline is checked only between calls, so a slow `done` can overrun it.
bool WaitFor(const std::function<bool()>& done, double seconds) {
  const auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::milliseconds(static_cast<int>(seconds * 1000));
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

// The pixel size comes from the picture's own format, not from the server. The caller keeps x and
// y inside the picture.
std::uint32_t PictureValue(const TBitmapImage& image, int x, int y) {
  const int bytes = image.Format().bitsPerPixel / 8;
  std::uint32_t v = 0;
  std::memcpy(&v, image.Row(y) + static_cast<std::size_t>(x) * bytes,
              static_cast<std::size_t>(bytes));
  return v;
}

}  // namespace kapto::test
