// SPDX-License-Identifier: GPL-3.0-or-later
// The PNG export road as the export command runs it: a PNG graphic takes the
// picture's bitmap (a screen capture's layout, 32 bits per pixel) and saves
// itself, compressing on the way.
#include "bench_png.h"

#include "output/png_image.h"

namespace kapto::bench {

void SavePng(TPicture& picture, TTimedStream& file, TStages&) {
  TPNGImage png;
  png.Assign(picture.Graphic());
  png.SaveToStream(file);
}

}  // namespace kapto::bench
