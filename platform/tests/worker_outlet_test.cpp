// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/worker_outlet.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

namespace kapto {
namespace {

// A worker that posts until it is refused, against a Close from this
// thread: once Close has returned, nothing more reaches the receiver, and
// the worker learns it at its next post.
TEST(WorkerOutletTest, NothingIsPostedOnceClosedAndTheWorkerIsToldSo) {
  std::atomic<bool> closed{false};
  std::atomic<int> received{0};
  std::atomic<int> afterClose{0};
  TWorkerOutlet outlet([&](std::function<void()>) {
    if (closed) ++afterClose;
    ++received;
  });
  std::atomic<bool> refused{false};
  std::thread worker([&] {
    while (outlet.Post([] {})) {
    }
    refused = true;
  });
  while (received == 0) std::this_thread::yield();
  outlet.Close();
  closed = true;
  worker.join();  // the test's own thread: it asks whether the worker ended
  EXPECT_TRUE(refused);
  EXPECT_EQ(afterClose, 0);
  EXPECT_FALSE(outlet.Post([] {}));
}

}  // namespace
}  // namespace kapto
