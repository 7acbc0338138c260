// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/worker_outlet.h"

#include <utility>

namespace kapto {

// Passes calls on under a mutex that stays locked while `post_` runs, so Close waits for a post
// already in progress.
TWorkerOutlet::TWorkerOutlet(TPost post) : post_(std::move(post)) {}

bool TWorkerOutlet::Post(std::function<void()> call) {
  const std::lock_guard lock(mutex_);
  if (!post_) return false;
  post_(std::move(call));
  return true;
}

void TWorkerOutlet::Close() {
  const std::lock_guard lock(mutex_);
  post_ = nullptr;
}

}  // namespace kapto
