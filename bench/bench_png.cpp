// The PNG export road as the export command runs it: a PNG graphic takes the
// picture's bitmap (a screen capture's layout, 32 bits per pixel) and saves
// itself to the file, compressing on the way.
#include "bench_png.h"

#include <cstdio>

#include "output/png_image.h"
#include "platform/graphics/picture.h"
#include "ppm.h"

namespace kapto::bench {

int RunPng(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: kapto-bench png IN.ppm OUT.png\n");
    return 2;
  }
  TPicture picture;
  picture.SetGraphic(ReadPPMAsScreenBitmap(argv[0]));
  TPNGImage png;
  png.Assign(picture.Graphic());
  png.SaveToFile(argv[1]);
  return 0;
}

}  // namespace kapto::bench
