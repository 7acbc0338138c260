// kapto-bench: runs the program's export roads on a picture file, for
// timing them against other tools. A developer tool, not part of Kapto.
//
//   kapto-bench gif IN.ppm OUT.gif [--times]
//   kapto-bench bmp IN.ppm OUT.bmp
//   kapto-bench jpeg IN.ppm OUT.jpg
//   kapto-bench png IN.ppm OUT.png
//   kapto-bench load IN.ppm          (the picture is read, nothing written)
#include <cstdio>
#include <cstring>
#include <exception>

#include "bench_bmp.h"
#include "bench_gif.h"
#include "bench_jpeg.h"
#include "bench_load.h"
#include "bench_png.h"

namespace {

struct Subcommand {
  const char* name;
  int (*run)(int argc, char** argv);
};

constexpr Subcommand kSubcommands[] = {
    {"gif", kapto::bench::RunGif},
    {"bmp", kapto::bench::RunBmp},
    {"jpeg", kapto::bench::RunJpeg},
    {"load", kapto::bench::RunLoad},
    {"png", kapto::bench::RunPng},
};

int Usage() {
  std::fprintf(stderr, "usage: kapto-bench SUBCOMMAND ARGS...\nsubcommands:");
  for (const Subcommand& s : kSubcommands) std::fprintf(stderr, " %s", s.name);
  std::fprintf(stderr, "\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  for (const Subcommand& s : kSubcommands) {
    if (std::strcmp(argv[1], s.name) != 0) continue;
    try {
      return s.run(argc - 2, argv + 2);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "kapto-bench %s: %s\n", s.name, e.what());
      return 1;
    }
  }
  return Usage();
}
