// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop capture through wlroots screencopy into the picture's bitmap
// (everything but the pause), on the session's compositor: run it inside
// the headless session wayland_capture_bench.py starts, which times `grim`
// on the same output in the same run.
//   wayland_capture_bench OUTPUT_NAME WIDTH HEIGHT
// Prints the median times and the peak memory one capture adds.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/screen.h"
#include "platform/wayland/grabber_choice.h"
#include "platform/wayland/screencopy_grabber.h"
#include "platform/wayland/wayland_window_system.h"

using namespace kapto;
using Clock = std::chrono::steady_clock;

namespace {

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

double Milliseconds(Clock::time_point since) {
  return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

// The process's peak resident memory (VmHWM). Not getrusage's ru_maxrss,
// which keeps the peak of the program that started this one.
long PeakKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

// What the desktop capture does after the pause.
void CaptureInto(TBitmap& bitmap) {
  std::unique_ptr<TDC> dc = GetDC();
  TCanvas screen(*dc);
  const int w = Screen().Width(), h = Screen().Height();
  bitmap.SetWidth(w);
  bitmap.SetHeight(h);
  bitmap.Canvas().CopyRect(Rect(0, 0, w, h), screen, Rect(0, 0, w, h));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: wayland_capture_bench OUTPUT_NAME WIDTH HEIGHT\n");
    return 2;
  }
  const TScreenArea primary{argv[1], Rect(0, 0, std::atoi(argv[2]), std::atoi(argv[3])), 1, true};
  TWaylandWindowSystem windows(
      std::make_unique<TWaylandScreenGrabber>(ChooseGrabbers(),
                                              [&] { return std::vector<TScreenArea>{primary}; }),
      nullptr);
  TScreenInstaller installed(windows);

  // Memory first, in a process that has not held a picture yet.
  const long before = PeakKilobytes();
  {
    TBitmap fresh;
    CaptureInto(fresh);
    if (fresh.Width() != primary.layout.Width() || fresh.Height() != primary.layout.Height()) {
      std::fprintf(stderr, "captured %dx%d\n", fresh.Width(), fresh.Height());
      return 1;
    }
  }
  const long after = PeakKilobytes();
  const double added = (after - before) / 1024.0;
  const double picture = primary.layout.Width() * 4.0 * primary.layout.Height() / (1 << 20);

  std::vector<double> first, again, connected;
  for (int i = 0; i < 5; ++i) {
    TBitmap fresh;
    const auto start = Clock::now();
    CaptureInto(fresh);
    first.push_back(Milliseconds(start));
  }
  TBitmap kept;
  CaptureInto(kept);
  for (int i = 0; i < 10; ++i) {
    const auto start = Clock::now();
    CaptureInto(kept);
    again.push_back(Milliseconds(start));
  }
  // As a separate program would: connect, find the output, copy, convert.
  for (int i = 0; i < 10; ++i) {
    const auto start = Clock::now();
    auto grabber = TScreencopyGrabber::Open(nullptr);
    TBitmapImage image = grabber->GrabScreen(primary);
    connected.push_back(Milliseconds(start));
  }
  std::printf("kapto capture, new bitmap         %8.1f ms (median of %zu)\n", Median(first),
              first.size());
  std::printf("kapto capture, bitmap reused      %8.1f ms (median of %zu)\n", Median(again),
              again.size());
  std::printf("kapto screencopy incl. connecting %8.1f ms (median of %zu)\n", Median(connected),
              connected.size());
  std::printf(
      "peak memory added by one capture  %8.1f MB (picture %.1f MB + transfer buffer "
      "%.1f MB = %.1f MB; peak resident %.1f MB before, %.1f MB after)\n",
      added, picture, picture, 2 * picture, before / 1024.0, after / 1024.0);
  return 0;
}
