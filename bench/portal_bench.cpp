// SPDX-License-Identifier: GPL-3.0-or-later
// The portal grabber's desktop capture, timed call by call, with the
// process's peak memory before the first capture and after the last.
//   portal_bench N WIDTH HEIGHT
// Prints one line per capture ("capture ms") and a summary line.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/graphics/errors.h"
#include "platform/wayland/portal_grabber.h"

namespace {

long PeakKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 4) {
    std::fprintf(stderr, "usage: portal_bench N WIDTH HEIGHT\n");
    return 2;
  }
  const int runs = std::stoi(argv[1]);
  const kapto::TScreenArea primary{"", kapto::Rect(0, 0, std::stoi(argv[2]), std::stoi(argv[3]))};
  kapto::TPortalGrabber grabber;
  const long before = PeakKiB();
  std::vector<double> times;
  try {
    for (int i = 0; i < runs; ++i) {
      QElapsedTimer clock;
      clock.start();
      const kapto::TBitmapImage picture = grabber.GrabScreen(primary);
      times.push_back(clock.nsecsElapsed() / 1e6);
      std::printf("capture %.1f\n", times.back());
    }
  } catch (const kapto::EPlatformError& error) {
    std::fprintf(stderr, "portal_bench: %s\n", error.what());
    return 1;
  }
  std::sort(times.begin(), times.end());
  const double picture = primary.layout.Width() * 4.0 * primary.layout.Height() / 1024;
  std::printf(
      "kapto min %.1f median %.1f ms; peak memory %ld KiB before, %ld KiB after "
      "(+%ld KiB; one picture %.0f KiB)\n",
      times.front(), times[times.size() / 2], before, PeakKiB(), PeakKiB() - before, picture);
  return 0;
}
