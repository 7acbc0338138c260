// SPDX-License-Identifier: GPL-3.0-or-later
// kapto-bench: runs the program's export roads on a picture file, for
// timing them against other tools. A developer tool, not part of Kapto.
//
//   kapto-bench ROAD IN.ppm OUT [--times]   (ROAD: gif, bmp, jpeg, png)
//   kapto-bench load IN.ppm                 (the picture is read, nothing written)
//
// --times prints on stderr the load, the road from the held picture and the
// writing apart (see road.h).
#include <cstdio>
#include <cstring>
#include <exception>

#include "bench_bmp.h"
#include "bench_gif.h"
#include "bench_jpeg.h"
#include "bench_load.h"
#include "bench_png.h"
#include "road.h"

namespace {

struct Road {
  const char* name;
  kapto::bench::TRoadSave save;
};

// One entry per export road.
constexpr Road kRoads[] = {
    {"gif", kapto::bench::SaveGif},
    {"bmp", kapto::bench::SaveBmp},
    {"jpeg", kapto::bench::SaveJpeg},
    {"png", kapto::bench::SavePng},
};

int Usage() {
  std::fprintf(stderr, "usage: kapto-bench SUBCOMMAND ARGS...\nsubcommands:");
  for (const Road& r : kRoads) std::fprintf(stderr, " %s", r.name);
  std::fprintf(stderr, " load\n");
  return 2;
}

int Run(const char* name, int argc, char** argv) {
  if (std::strcmp(name, "load") == 0) return kapto::bench::RunLoad(argc, argv);
  for (const Road& r : kRoads)
    if (std::strcmp(name, r.name) == 0) return kapto::bench::RunRoad(r.name, r.save, argc, argv);
  return Usage();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  try {
    return Run(argv[1], argc - 2, argv + 2);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kapto-bench %s: %s\n", argv[1], e.what());
    return 1;
  }
}
