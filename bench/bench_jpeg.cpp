// SPDX-License-Identifier: GPL-3.0-or-later
// The JPEG export road as the export command runs it: a JPEG graphic takes
// the picture's bitmap (a screen capture's layout, 32 bits per pixel) and
// saves itself, compressing on the way.
#include "bench_jpeg.h"

#include "output/jpeg_image.h"

namespace kapto::bench {

void SaveJpeg(TPicture& picture, TTimedStream& file, TStages&) {
  TJPEGImage jpg;
  jpg.Assign(picture.Graphic());
  jpg.SaveToStream(file);
}

}  // namespace kapto::bench
