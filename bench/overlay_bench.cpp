// SPDX-License-Identifier: GPL-3.0-or-later
// How soon a program covers the screen: from its start to the moment a
// pixel of the screen changes, for several programs measured in turn in
// the same run. The pixel (X, Y) must show something the programs' windows
// change (a backdrop that dimming or a colour alters).
//   overlay_bench [--mapped TITLE] RUNS X Y PROGRAM [ARG...] [-- PROGRAM [ARG...]]...
// With --mapped, the time runs on until a window of that title is viewable
// as well (a program that covers the screen first and takes input later).
// Needs $DISPLAY (see overlay_bench.sh). Prints each program's median and
// fastest time and the ratio of its median to the first program's.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "median.h"

namespace {

using Clock = std::chrono::steady_clock;
using kapto::bench::Median;

struct TFree {
  void operator()(void* p) const { std::free(p); }
};

struct TScreenPixel {
  xcb_connection_t* c;
  xcb_window_t root;
  int x, y;

  // The pixel's value as the server holds it; 0 when it cannot be read.
  std::uint32_t Read() const {
    std::unique_ptr<xcb_get_image_reply_t, TFree> image(xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, x, y, 1, 1, ~0u), nullptr));
    std::uint32_t value = 0;
    if (image && xcb_get_image_data_length(image.get()) >= 4)
      std::memcpy(&value, xcb_get_image_data(image.get()), 4);
    return value;
  }

  // Polls every half millisecond until Read() != (changed ? was : not was).
  void WaitUntil(bool changed, std::uint32_t was) const {
    while ((Read() != was) != changed) std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
};

pid_t Start(const std::vector<char*>& argv) {
  const pid_t pid = fork();
  if (pid == 0) {
    std::vector<char*> args = argv;
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  return pid;
}

// Whether a child of the root titled `title` is viewable.
bool Viewable(xcb_connection_t* c, xcb_window_t root, const std::string& title) {
  std::unique_ptr<xcb_query_tree_reply_t, TFree> tree(
      xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr));
  if (!tree) return false;
  const xcb_window_t* children = xcb_query_tree_children(tree.get());
  for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
    std::unique_ptr<xcb_get_window_attributes_reply_t, TFree> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, children[i]), nullptr));
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) continue;
    std::unique_ptr<xcb_get_property_reply_t, TFree> name(xcb_get_property_reply(
        c, xcb_get_property(c, 0, children[i], XCB_ATOM_WM_NAME, XCB_ATOM_ANY, 0, 64), nullptr));
    if (name && std::string(static_cast<const char*>(xcb_get_property_value(name.get())),
                            xcb_get_property_value_length(name.get())) == title)
      return true;
  }
  return false;
}

// Milliseconds from the start of `argv` to the pixel's change (and to a
// window titled `mapped` viewable, when one is named); the program is then
// ended and the pixel awaited back.
double TimeToCover(const TScreenPixel& pixel, const std::vector<char*>& argv,
                   const std::string& mapped) {
  const std::uint32_t before = pixel.Read();
  const Clock::time_point start = Clock::now();
  const pid_t pid = Start(argv);
  pixel.WaitUntil(true, before);
  while (!mapped.empty() && !Viewable(pixel.c, pixel.root, mapped))
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  const double elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  pixel.WaitUntil(false, before);
  return elapsed;
}

}  // namespace

int main(int argc, char** argv) {
  std::string mapped;
  if (argc > 2 && std::strcmp(argv[1], "--mapped") == 0) {
    mapped = argv[2];
    argc -= 2;
    argv += 2;
  }
  if (argc < 5) {
    std::fprintf(stderr,
                 "usage: overlay_bench [--mapped TITLE] RUNS X Y PROGRAM [ARG...] "
                 "[-- PROGRAM ...]...\n");
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  std::vector<std::vector<char*>> programs(1);
  for (int i = 4; i < argc; ++i) {
    if (std::strcmp(argv[i], "--") == 0)
      programs.emplace_back();
    else
      programs.back().push_back(argv[i]);
  }
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) {
    std::fprintf(stderr, "cannot open the display\n");
    return 1;
  }
  const TScreenPixel pixel{c, xcb_setup_roots_iterator(xcb_get_setup(c)).data->root,
                           std::atoi(argv[2]), std::atoi(argv[3])};

  for (const auto& program : programs) TimeToCover(pixel, program, mapped);  // warm the file cache
  std::vector<std::vector<double>> times(programs.size());
  for (int i = 0; i < runs; ++i) {
    // Each round starts with the next program, so that none always follows
    // the same one.
    for (std::size_t k = 0; k < programs.size(); ++k) {
      const std::size_t p = (i + k) % programs.size();
      times[p].push_back(TimeToCover(pixel, programs[p], mapped));
    }
  }
  const double yardstick = Median(times[0]);
  for (std::size_t p = 0; p < programs.size(); ++p) {
    std::string name;
    for (const char* a : programs[p]) {
      if (!name.empty()) name += ' ';
      name += a;
    }
    std::printf("%-60s median %7.1f ms  fastest %7.1f ms  ratio %.2f\n", name.c_str(),
                Median(times[p]), *std::min_element(times[p].begin(), times[p].end()),
                Median(times[p]) / yardstick);
  }
  xcb_disconnect(c);
  return 0;
}
