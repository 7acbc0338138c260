// The JPEG export road as the export command runs it: a JPEG graphic takes
// the picture's bitmap (a screen capture's layout, 32 bits per pixel) and
// saves itself to the file, compressing on the way.
#include "bench_jpeg.h"

#include <cstdio>

#include "output/jpeg_image.h"
#include "platform/graphics/picture.h"
#include "ppm.h"

namespace kapto::bench {

int RunJpeg(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: kapto-bench jpeg IN.ppm OUT.jpg\n");
    return 2;
  }
  TPicture picture;
  picture.SetGraphic(ReadPPMAsScreenBitmap(argv[0]));
  TJPEGImage jpg;
  jpg.Assign(picture.Graphic());
  jpg.SaveToFile(argv[1]);
  return 0;
}

}  // namespace kapto::bench
