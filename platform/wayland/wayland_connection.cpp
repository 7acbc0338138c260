// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wayland/wayland_connection.h"

#include <poll.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "platform/graphics/errors.h"

namespace kapto {

TWaylandConnection::TWaylandConnection(const char* display) {
  display_ = wl_display_connect(display);
  if (display_ == nullptr) {
    const char* name = display ? display : std::getenv("WAYLAND_DISPLAY");
    throw EPlatformError(std::string("Cannot connect to the Wayland display ") +
                         (name ? name : "wayland-0"));
  }
}

TWaylandConnection::TWaylandConnection(int fd) {
  display_ = wl_display_connect_to_fd(fd);
  if (display_ == nullptr) throw EPlatformError("Cannot connect to the Wayland display");
}

TWaylandConnection::~TWaylandConnection() {
  wl_display_disconnect(display_);
}

void TWaylandConnection::RaiseLost() const {
  throw EPlatformError("The connection to the Wayland compositor was lost");
}

void TWaylandConnection::Roundtrip() {
  bool done = false;
  wl_callback* callback = wl_display_sync(display_);
  static const wl_callback_listener listener = {
      [](void* data, wl_callback*, std::uint32_t) { *static_cast<bool*>(data) = true; }};
  wl_callback_add_listener(callback, &listener, &done);
  TWaylandObject<wl_callback, wl_callback_destroy> owned(callback);
  DispatchUntil([&] { return done; });
}

// One turn: send what is queued, wait (bounded) for the compositor's
// answer, read and dispatch it.
void TWaylandConnection::DispatchOnce() {
  while (wl_display_prepare_read(display_) != 0) {
    if (wl_display_dispatch_pending(display_) < 0) RaiseLost();
  }
  // Send everything, waiting for room in the socket if it is full.
  while (wl_display_flush(display_) < 0) {
    if (errno != EAGAIN) {
      wl_display_cancel_read(display_);
      RaiseLost();
    }
    pollfd out{wl_display_get_fd(display_), POLLOUT, 0};
    if (poll(&out, 1, static_cast<int>(kAnswerLimit.count())) <= 0) {
      wl_display_cancel_read(display_);
      RaiseLost();
    }
  }
  pollfd in{wl_display_get_fd(display_), POLLIN, 0};
  int ready;
  do {
    ready = poll(&in, 1, static_cast<int>(kAnswerLimit.count()));
  } while (ready < 0 && errno == EINTR);
  if (ready == 0) {
    wl_display_cancel_read(display_);
    throw EPlatformError("The Wayland compositor did not answer");
  }
  if (ready < 0) {
    wl_display_cancel_read(display_);
    RaiseLost();
  }
  if (wl_display_read_events(display_) < 0) RaiseLost();
  if (wl_display_dispatch_pending(display_) < 0) RaiseLost();
}

}  // namespace kapto
