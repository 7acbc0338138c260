// SPDX-License-Identifier: GPL-3.0-or-later
// The median of a bench's timings: the mean of the middle two when their
// number is even.
#pragma once

#include <algorithm>
#include <vector>

namespace kapto::bench {

inline double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

}  // namespace kapto::bench
