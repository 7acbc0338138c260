// SPDX-License-Identifier: GPL-3.0-or-later
// The way from a worker thread back to the thread that started it, open
// while the one who waits for the worker's results is there. Closing it is
// the worker's signal to stop: its next post is refused, and it ends on its
// own, with nobody waiting for it. Posting and closing exclude each other,
// so once Close has returned nothing more is posted, and a receiver that is
// going may go.
#pragma once

#include <functional>
#include <mutex>

namespace kapto {

class TWorkerOutlet {
 public:
  // Hands a call to the receiving thread (queued, never run at once).
  using TPost = std::function<void(std::function<void()> call)>;

  explicit TWorkerOutlet(TPost post);
  TWorkerOutlet(const TWorkerOutlet&) = delete;
  TWorkerOutlet& operator=(const TWorkerOutlet&) = delete;

  // Posts `call`; false, and nothing posted, once closed.
  bool Post(std::function<void()> call);
  void Close();

 private:
  std::mutex mutex_;
  TPost post_;  // empty once closed
};

}  // namespace kapto
