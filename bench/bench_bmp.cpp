// SPDX-License-Identifier: GPL-3.0-or-later
// The BMP export road as the export command runs it: the picture saves the
// bitmap it holds (a screen capture's layout, 32 bits per pixel).
#include "bench_bmp.h"

namespace kapto::bench {

void SaveBmp(TPicture& picture, TTimedStream& file, TStages&) {
  picture.Graphic()->SaveToStream(file);
}

}  // namespace kapto::bench
