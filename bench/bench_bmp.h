// SPDX-License-Identifier: GPL-3.0-or-later
// kapto-bench bmp IN.ppm OUT.bmp [--times]
#pragma once

#include "road.h"

namespace kapto::bench {

// The BMP export road on the held picture.
void SaveBmp(TPicture& picture, TTimedStream& file, TStages& stages);

}  // namespace kapto::bench
