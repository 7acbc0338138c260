// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wayland/wayland_connection.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <vector>

#include "platform/graphics/errors.h"
#include "platform/graphics/file_descriptor.h"

namespace kapto {
namespace {

// Checks how a connection reports a compositor that is gone, silent or was never there. One end of
// a socket pair goes to the connection, and the test holds or closes the other in the compositor's
// place. Roundtrip and the constructor have to raise EPlatformError with an exact text, while Wait
// answers with a TWait value.
TEST(WaylandConnectionTest, ACompositorThatWentAwayRaisesInsteadOfHanging) {
  int ends[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
  TWaylandConnection connection(ends[0]);
  close(ends[1]);
  try {
    connection.Roundtrip();
    FAIL() << "no error";
  } catch (const EPlatformError& e) {
    EXPECT_STREQ(e.what(), "The connection to the Wayland compositor was lost");
  }
}

// A compositor that says nothing: only the other descriptors, the timeout
// or its going end a wait.
TEST(WaylandConnectionTest, AWaitEndsAtAnotherDescriptorTheTimeoutOrTheCompositorsEnd) {
  using TWait = TWaylandConnection::TWait;
  using std::chrono::milliseconds;
  struct TCase {
    const char* what;
    bool written;  // a byte waits in the pipe
    bool compositorGone;
    milliseconds timeout;
    TWait result;
    short revents;  // the pipe's
  };
  const TCase cases[] = {
      {"a reader with something to read", true, false, milliseconds(-1), TWait::Ready, POLLIN},
      {"nothing in time", false, false, milliseconds(20), TWait::TimedOut, 0},
      {"the compositor went away", false, true, milliseconds(-1), TWait::Lost, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    int ends[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
    TWaylandConnection connection(ends[0]);
    // Held open so that silence is not mistaken for a lost connection. The array is then free to
    // take the pipe's ends.
    TFileDescriptor compositor(ends[1]);
    ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
    const TFileDescriptor reading(ends[0]);
    // Kept open through the wait: closing it would report POLLHUP on the reading end, and revents
    // would not be 0.
    const TFileDescriptor writing(ends[1]);
    if (c.written) {
      ASSERT_EQ(write(writing.Get(), "k", 1), 1);
    }
    // Closed before the wait starts, so the hang-up is already pending.
    if (c.compositorGone) compositor.Reset();
    std::vector<pollfd> others{{reading.Get(), POLLIN, 0}};
    EXPECT_EQ(connection.Wait(others, c.timeout), c.result);
    EXPECT_EQ(others[0].revents, c.revents);
  }
}

// An absolute path is used as the socket's own path, so XDG_RUNTIME_DIR does not affect the
// result.
TEST(WaylandConnectionTest, NoCompositorAtTheNamedDisplay) {
  try {
    TWaylandConnection connection("/nonexistent/wayland-9");
    FAIL() << "connected";
  } catch (const EPlatformError& e) {
    EXPECT_STREQ(e.what(), "Cannot connect to the Wayland display /nonexistent/wayland-9");
  }
}

}  // namespace
}  // namespace kapto
