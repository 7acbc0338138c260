// SPDX-License-Identifier: GPL-3.0-or-later
// The step every export road starts with, alone: the picture file becomes a
// bitmap of a 24-bit screen (32 bits per pixel) held by a picture. The peer
// tools stream their input a few rows at a time; this step is where the
// roads pay for holding a whole screen in memory, as the program does.
#include "bench_load.h"

#include <cstdio>

#include "platform/graphics/picture.h"
#include "ppm.h"

namespace kapto::bench {

int RunLoad(int argc, char** argv) {
  if (argc != 1) {
    std::fprintf(stderr, "usage: kapto-bench load IN.ppm\n");
    return 2;
  }
  TPicture picture;
  picture.SetGraphic(ReadPPMAsScreenBitmap(argv[0]));
  return 0;
}

}  // namespace kapto::bench
