// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop capture of a 3840x2160 depth-24 screen into the picture's bitmap
// (everything but the pause), side by side with `import -window root` on the
// same Xvfb in the same run. Target: at least 20 times faster.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/graphics/bitmap.h"
#include "platform/x11/tests/test_x_server.h"
#include "platform/x11/x11_window_system.h"

using namespace kapto;
using Clock = std::chrono::steady_clock;

namespace {

// Takes a copy, so the caller's samples keep their order. The list must not be empty; with an even
// count the upper middle is taken, the sixth smallest of ten.
double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

double Milliseconds(Clock::time_point since) {
  return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

// Steps 4 to 7 of the desktop capture.
void CaptureInto(TBitmap& bitmap) {
  // Declared before the canvas that refers to it, so it is destroyed after it.
  std::unique_ptr<TDC> dc = GetDC();
  TCanvas screen(*dc);
  const int w = Screen().Width(), h = Screen().Height();
  bitmap.SetWidth(w);
  bitmap.SetHeight(h);
  bitmap.Canvas().CopyRect(Rect(0, 0, w, h), screen, Rect(0, 0, w, h));
}

}  // namespace

int main() {
  constexpr int W = 3840, H = 2160;
  // The server comes first because the window and the backend below need its display; destruction
  // runs in reverse.
  test::TXvfb server(W, H, 24);
  // The products are formed before the XOR, and the largest, 2159 * 104729 = 226109911, still fits
  // an int.
  test::TPixelWindow desktop(
      Rect(0, 0, W, H),
      [](int x, int y) { return static_cast<std::uint32_t>(x * 7919 ^ y * 104729); },
      test::TWindowKind::Desktop);
  TX11WindowSystem windows;
  TScreenInstaller installed(windows);

  std::vector<double> first, again;
  for (int i = 0; i < 5; ++i) {
    // Made before the clock starts, so the timing covers sizing and copying but not construction.
    TBitmap fresh;
    auto start = Clock::now();
    CaptureInto(fresh);
    first.push_back(Milliseconds(start));
  }
  TBitmap kept;
  // An untimed run gives the bitmap its size, so the ten timed ones measure reuse.
  CaptureInto(kept);
  for (int i = 0; i < 10; ++i) {
    auto start = Clock::now();
    CaptureInto(kept);
    again.push_back(Milliseconds(start));
  }

  std::vector<double> peer;
  const std::string command =
      "import -display " + server.Display() + " -window root bmp:/dev/null 2>/dev/null";
  for (int i = 0; i < 3; ++i) {
    auto start = Clock::now();
    // The peer's time includes starting the shell and the process.
    if (std::system(command.c_str()) != 0) {
      std::fprintf(stderr, "import failed\n");
      return 1;
    }
    peer.push_back(Milliseconds(start));
  }

  // The slower median counts: with 10 and 8 ms against a peer's 240 ms the ratio is 24.
  const double ours = std::max(Median(first), Median(again));
  std::printf("screen 3840x2160 depth 24, %s\n",
              windows.UsesSharedMemory() ? "MIT-SHM" : "GetImage");
  std::printf("kapto capture, new bitmap:        %8.1f ms (median of %zu)\n", Median(first),
              first.size());
  std::printf("kapto capture, bitmap reused:     %8.1f ms (median of %zu)\n", Median(again),
              again.size());
  std::printf("import -window root bmp:/dev/null %8.1f ms (median of %zu)\n", Median(peer),
              peer.size());
  std::printf("ratio %.1fx (target >= 20x): %s\n", Median(peer) / ours,
              Median(peer) / ours >= 20 ? "met" : "NOT MET");
  // A missed target is only printed; the exit code stays 0.
  return 0;
}
