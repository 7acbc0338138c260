// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wayland/wayland_connection.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/graphics/errors.h"

namespace kapto {
namespace {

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
