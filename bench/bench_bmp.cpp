// The BMP export road as the export command runs it: the picture saves the
// bitmap it holds (a screen capture's layout, 32 bits per pixel) to the file.
#include "bench_bmp.h"

#include <cstdio>

#include "platform/graphics/picture.h"
#include "ppm.h"

namespace kapto::bench {

int RunBmp(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: kapto-bench bmp IN.ppm OUT.bmp\n");
    return 2;
  }
  TPicture picture;
  picture.SetGraphic(ReadPPMAsScreenBitmap(argv[0]));
  picture.SaveToFile(argv[1]);
  return 0;
}

}  // namespace kapto::bench
