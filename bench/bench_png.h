// SPDX-License-Identifier: GPL-3.0-or-later
// kapto-bench png IN.ppm OUT.png [--times]
#pragma once

#include "road.h"

namespace kapto::bench {

// The PNG export road on the held picture.
void SavePng(TPicture& picture, TTimedStream& file, TStages& stages);

}  // namespace kapto::bench
