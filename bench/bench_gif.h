// SPDX-License-Identifier: GPL-3.0-or-later
// kapto-bench gif IN.ppm OUT.gif [--times]
#pragma once

#include "road.h"

namespace kapto::bench {

// The GIF export road on the held picture; times its reduction, conversion
// and LZW stages.
void SaveGif(TPicture& picture, TTimedStream& file, TStages& stages);

}  // namespace kapto::bench
