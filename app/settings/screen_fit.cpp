// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings/screen_fit.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace kapto {
namespace {

// The wanted bounds' edges, in a type that holds left + width of any ints.
struct TEdges {
  std::int64_t left, top, right, bottom;
};

TEdges EdgesOf(const TOuterBounds& b) {
  return {b.left, b.top, std::int64_t{b.left} + std::max(b.width, 1),
          std::int64_t{b.top} + std::max(b.height, 1)};
}

std::int64_t Overlap(std::int64_t a0, std::int64_t a1, std::int64_t b0, std::int64_t b1) {
  return std::max<std::int64_t>(0, std::min(a1, b1) - std::max(a0, b0));
}

// How far apart two spans are along one axis (0 when they meet).
std::int64_t Gap(std::int64_t a0, std::int64_t a1, std::int64_t b0, std::int64_t b1) {
  return std::max<std::int64_t>({0, b0 - a1, a0 - b1});
}

// The area the bounds overlap most; among areas they miss, the nearest.
const TRect& ChosenArea(const TEdges& e, const std::vector<TRect>& areas) {
  const TRect* best = &areas.front();
  // Products of spans up to 2^33 and distances up to 2^33: both fit.
  std::int64_t bestOverlap = -1;
  std::int64_t bestGap = std::numeric_limits<std::int64_t>::max();
  for (const TRect& area : areas) {
    const std::int64_t overlap = Overlap(e.left, e.right, area.left, area.right) *
                                 Overlap(e.top, e.bottom, area.top, area.bottom);
    const std::int64_t gap = std::max(Gap(e.left, e.right, area.left, area.right),
                                      Gap(e.top, e.bottom, area.top, area.bottom));
    if (overlap > bestOverlap || (overlap == 0 && bestOverlap == 0 && gap < bestGap)) {
      best = &area;
      bestOverlap = overlap;
      bestGap = gap;
    }
  }
  return *best;
}

// A span of `length` starting at `start`, shrunk to the area's span and
// moved into it.
void FitSpan(int& start, int& length, int areaStart, int areaLength) {
  length = std::clamp(length, 1, std::max(areaLength, 1));
  start = static_cast<int>(
      std::clamp<std::int64_t>(start, areaStart, std::int64_t{areaStart} + areaLength - length));
}

}  // namespace

TOuterBounds FitOnScreen(TOuterBounds wanted, const std::vector<TRect>& areas, bool positionKnown) {
  if (areas.empty()) return wanted;
  const TRect& area = positionKnown ? ChosenArea(EdgesOf(wanted), areas) : areas.front();
  TOuterBounds fitted = wanted;
  FitSpan(fitted.left, fitted.width, area.left, area.Width());
  FitSpan(fitted.top, fitted.height, area.top, area.Height());
  if (!positionKnown) {
    fitted.left = wanted.left;
    fitted.top = wanted.top;
  }
  return fitted;
}

}  // namespace kapto
