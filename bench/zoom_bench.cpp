// SPDX-License-Identifier: GPL-3.0-or-later
// A 3840x2160 picture zoomed to +3 in a scroll area and scrolled: the time of
// each viewport repaint (target: under 16 ms) and the memory the process
// gains over level 0 (target: under 10% of the picture's bytes).
#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

#include "platform/qt/picture_widget.h"

using namespace kapto;
using Clock = std::chrono::steady_clock;

namespace {

// The kernel counts resident memory in pages here, as the second number of the line, and each page
// is taken as 4096 bytes. Both numbers stay 0 if the file cannot be read.
long ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return resident * 4096;
}

// Since 7 and 13 share no factor with 40, each bar visits all 40 positions once, in large jumps
// rather than small steps. At i = 1 the bars stand at 7/39 and 13/39 of their range; a remainder
// of 39 reaches the very end.
std::vector<double> RepaintWhileScrolling(QScrollArea& area) {
  std::vector<double> times;
  QScrollBar* h = area.horizontalScrollBar();
  QScrollBar* v = area.verticalScrollBar();
  for (int i = 0; i < 40; ++i) {
    h->setValue(h->maximum() * ((i * 7) % 40) / 39);
    v->setValue(v->maximum() * ((i * 13) % 40) / 39);
    // The clock starts after the bars have moved, and repaint() paints before it returns, where
    // update() would only queue the paint.
    auto start = Clock::now();
    area.viewport()->repaint();
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  return times;
}

}  // namespace

int main(int argc, char** argv) {
  // Must come before the QApplication is made, which picks its platform plugin from this variable.
  if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  TImage image;
  TBitmap& bitmap = image.Picture().Bitmap();
  bitmap.SetSize(3840, 2160);
  for (int y = 0; y < 2160; ++y)
    for (int x = 0; x < 3840; ++x) {
      const std::uint32_t v = static_cast<std::uint32_t>(x * 7919 ^ y * 104729);
      std::memcpy(bitmap.ScanLine(y) + x * 4, &v, 4);
    }
  QScrollArea area;
  auto* widget = new TPictureWidget(image);
  area.setWidget(widget);
  area.resize(1920, 1080);
  area.show();
  QApplication::processEvents();
  const std::vector<double> natural = RepaintWhileScrolling(area);
  // Read after level 0 has been painted, so that the cost of the first paints does not count as
  // growth.
  const long atLevel0 = ResidentBytes();

  image.SetAutoSize(false);
  image.SetStretch(true);
  // Three doublings give a factor of 8, so the widget becomes 30720x17280.
  image.SetWidth(3840 * 8);
  image.SetHeight(2160 * 8);
  QApplication::processEvents();
  std::vector<double> zoomed = RepaintWhileScrolling(area);
  const long atLevel3 = ResidentBytes();

  const double pictureBytes = 3840.0 * 2160 * 4;
  // Sorting puts the median at index 20 of 40 and the slowest repaint at the back.
  std::sort(zoomed.begin(), zoomed.end());
  std::printf("level +3 repaints (ms, sorted):");
  for (double t : zoomed) std::printf(" %.1f", t);
  std::printf("\n");
  std::printf("viewport 1920x1080, picture 3840x2160 (%.1f MB)\n", pictureBytes / 1e6);
  std::printf("level 0 repaint: max %.2f ms\n", *std::max_element(natural.begin(), natural.end()));
  std::printf("level +3 repaint: median %.2f ms, max %.2f ms (target < 16 ms): %s\n",
              zoomed[zoomed.size() / 2], zoomed.back(), zoomed.back() < 16 ? "met" : "NOT MET");
  const double growth = static_cast<double>(atLevel3 - atLevel0);
  std::printf("memory growth over level 0: %.2f MB = %.1f%% of the picture (target < 10%%): %s\n",
              growth / 1e6, 100 * growth / pictureBytes,
              growth < 0.1 * pictureBytes ? "met" : "NOT MET");
  return 0;
}
