// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wayland/wayland_connection.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/graphics/errors.h"

namespace kapto {

// Opens a display connection, by name or from a socket, and turns its event loop by hand.
// Roundtrip and DispatchUntil loop over DispatchOnce, which allows each Wait five seconds and
// turns a timeout or a lost connection into EPlatformError; the limit therefore holds for each
// turn, not for the whole loop. Wait reports both through its return value instead.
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
  // Destroyed before `done`, also when DispatchUntil throws, so the listener's pointer to that
  // local is never used after it has gone.
  TWaylandObject<wl_callback, wl_callback_destroy> owned(callback);
  DispatchUntil([&] { return done; });
}

TWaylandConnection::TWait TWaylandConnection::Wait(std::span<pollfd> others,
                                                   std::chrono::milliseconds timeout) {
  // Preparing fails while events are still queued, so those are dispatched first. Once it
  // succeeds, every path below must either read or cancel.
  while (wl_display_prepare_read(display_) != 0) {
    if (wl_display_dispatch_pending(display_) < 0) return TWait::Lost;
  }
  bool flushing = false;
  if (wl_display_flush(display_) < 0) {
    if (errno != EAGAIN) {
      wl_display_cancel_read(display_);
      return TWait::Lost;
    }
    // The socket is full: POLLOUT makes poll wake when there is room, and the next call's flush
    // sends the rest.
    flushing = true;
  }
  std::vector<pollfd> fds;
  fds.reserve(others.size() + 1);
  fds.push_back(
      {wl_display_get_fd(display_), static_cast<short>(POLLIN | (flushing ? POLLOUT : 0)), 0});
  for (const pollfd& other : others) fds.push_back({other.fd, other.events, 0});
  // A wait of 3,000,000,000 ms is cut to INT_MAX, as poll takes an int.
  const int limit =
      timeout.count() < 0 ? -1 : static_cast<int>(std::min<std::int64_t>(timeout.count(), INT_MAX));
  const int ready = ::poll(fds.data(), fds.size(), limit);
  // Saved at once, because the cancel below may change errno.
  const int error = errno;
  for (std::size_t i = 0; i < others.size(); ++i) others[i].revents = fds[i + 1].revents;
  if (ready < 0) {
    wl_display_cancel_read(display_);
    return error == EINTR ? TWait::Ready : TWait::Lost;
  }
  if ((fds[0].revents & POLLIN) != 0) {
    // Reading ends the prepared read even when it fails, so this branch needs no cancel.
    if (wl_display_read_events(display_) < 0) return TWait::Lost;
  } else {
    wl_display_cancel_read(display_);
    if ((fds[0].revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) return TWait::Lost;
  }
  if (wl_display_dispatch_pending(display_) < 0) return TWait::Lost;
  return ready == 0 ? TWait::TimedOut : TWait::Ready;
}

void TWaylandConnection::DispatchOnce() {
  switch (Wait({}, kAnswerLimit)) {
    case TWait::Ready:
      return;
    case TWait::TimedOut:
      throw EPlatformError("The Wayland compositor did not answer");
    case TWait::Lost:
      RaiseLost();
  }
}

}  // namespace kapto
