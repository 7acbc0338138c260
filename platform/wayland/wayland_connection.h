// SPDX-License-Identifier: GPL-3.0-or-later
// An owned connection to the Wayland compositor, separate from Qt's, and
// owned protocol objects. Waiting on the compositor is bounded: a
// compositor that went away or stopped answering raises EPlatformError
// instead of hanging the program.
#pragma once

#include <poll.h>
#include <wayland-client.h>

#include <chrono>
#include <memory>
#include <span>

namespace kapto {

// A protocol object destroyed with its interface's destructor request.
// The protocols' destroy functions are static inline: a class declared in
// a header keeps its objects in a struct that its .cpp defines (GCC's
// -Wsubobject-linkage).
template <class T, void (*Destroy)(T*)>
struct TWaylandDeleter {
  void operator()(T* proxy) const { Destroy(proxy); }
};
template <class T, void (*Destroy)(T*)>
using TWaylandObject = std::unique_ptr<T, TWaylandDeleter<T, Destroy>>;

class TWaylandConnection {
 public:
  // Connects to `display` ($WAYLAND_DISPLAY when null); raises EPlatformError.
  explicit TWaylandConnection(const char* display = nullptr);
  // Takes over an already connected socket (tests).
  explicit TWaylandConnection(int fd);
  ~TWaylandConnection();
  TWaylandConnection(const TWaylandConnection&) = delete;
  TWaylandConnection& operator=(const TWaylandConnection&) = delete;

  wl_display* get() const { return display_; }

  // Sends everything queued and returns once the compositor has handled it
  // and its answers have been dispatched.
  void Roundtrip();
  // Dispatches the compositor's events until `done()` is true.
  template <class Done>
  void DispatchUntil(Done done) {
    while (!done()) DispatchOnce();
  }

  // How long one wait on the compositor may take.
  static constexpr std::chrono::milliseconds kAnswerLimit{5000};

  enum class TWait {
    Ready,     // something came, or a signal ended the wait early
    TimedOut,  // nothing came in time
    Lost,      // the connection is gone
  };
  // One turn: sends what is queued (what the socket does not take now goes
  // on a later turn, once it has room), waits until the compositor sends
  // something or one of `others` is ready for the events it asks for (its
  // revents say which), for at most `timeout` (negative: no limit), then
  // reads and dispatches what the compositor sent.
  TWait Wait(std::span<pollfd> others, std::chrono::milliseconds timeout);

 private:
  void DispatchOnce();
  [[noreturn]] void RaiseLost() const;

  wl_display* display_ = nullptr;
};

}  // namespace kapto
