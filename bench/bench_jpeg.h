// SPDX-License-Identifier: GPL-3.0-or-later
// kapto-bench jpeg IN.ppm OUT.jpg [--times]
#pragma once

#include "road.h"

namespace kapto::bench {

// The JPEG export road on the held picture.
void SaveJpeg(TPicture& picture, TTimedStream& file, TStages& stages);

}  // namespace kapto::bench
