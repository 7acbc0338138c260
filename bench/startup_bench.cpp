// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up time: from starting a program to its first top-level window
// being mapped, for several programs measured in turn in the same run.
//   startup_bench RUNS YARDSTICK PROGRAM...
// Needs $DISPLAY (see startup_bench.sh). Prints each program's median and
// fastest time and the ratio of its median to the yardstick's (the first).
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "median.h"

namespace {

using Clock = std::chrono::steady_clock;
using kapto::bench::Median;

struct TFree {
  void operator()(void* p) const { std::free(p); }
};

pid_t Start(const char* program) {
  const pid_t pid = fork();
  if (pid == 0) {
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

// Milliseconds from the start of `program` to the map of a window that is
// a child of the root and not override-redirect.
double TimeToMap(xcb_connection_t* c, const char* program) {
  const Clock::time_point start = Clock::now();
  const pid_t pid = Start(program);
  double elapsed = -1;
  while (elapsed < 0) {
    std::unique_ptr<xcb_generic_event_t, TFree> event(xcb_wait_for_event(c));
    if (!event) break;
    if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY) continue;
    const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event.get());
    if (map->override_redirect) continue;
    elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  }
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  return elapsed;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: startup_bench RUNS YARDSTICK PROGRAM...\n");
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  const std::vector<const char*> programs(argv + 2, argv + argc);
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) {
    std::fprintf(stderr, "cannot open the display\n");
    return 1;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(c);

  for (const char* program : programs) TimeToMap(c, program);  // warm the file cache
  std::vector<std::vector<double>> times(programs.size());
  for (int i = 0; i < runs; ++i) {
    // Each round starts with the next program, so that none always follows
    // the same one.
    for (std::size_t k = 0; k < programs.size(); ++k) {
      const std::size_t p = (i + k) % programs.size();
      times[p].push_back(TimeToMap(c, programs[p]));
    }
  }
  const double yardstick = Median(times[0]);
  for (std::size_t p = 0; p < programs.size(); ++p) {
    std::printf("%-40s median %7.1f ms  fastest %7.1f ms  ratio %.2f\n", programs[p],
                Median(times[p]), *std::min_element(times[p].begin(), times[p].end()),
                Median(times[p]) / yardstick);
  }
  xcb_disconnect(c);
  return 0;
}
