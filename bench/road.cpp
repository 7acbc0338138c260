// SPDX-License-Identifier: GPL-3.0-or-later
#include "road.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "ppm.h"

namespace kapto::bench {

namespace {

double Milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

}  // namespace

// Reads are passed on untimed, so they don't add to spent.
std::size_t TTimedStream::Read(void* buffer, std::size_t count) {
  return target_.Read(buffer, count);
}

std::size_t TTimedStream::Write(const void* buffer, std::size_t count) {
  const auto start = Clock::now();
  const std::size_t n = target_.Write(buffer, count);
  spent += Clock::now() - start;
  return n;
}

// The pieces go on in one call, so the target's own gathered write is what gets timed.
std::size_t TTimedStream::WriteGather(TPieces pieces) {
  const auto start = Clock::now();
  const std::size_t n = target_.WriteGather(pieces);
  spent += Clock::now() - start;
  return n;
}

// --times may stand anywhere; other words count as paths, so a mistyped option ends in the usage
// message and status 2. Exceptions from loading or saving pass to the caller.
int RunRoad(const char* name, TRoadSave save, int argc, char** argv) {
  bool times = false;
  std::vector<const char*> paths;
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--times") == 0)
      times = true;
    else
      paths.push_back(argv[i]);
  }
  if (paths.size() != 2) {
    std::fprintf(stderr, "usage: kapto-bench %s IN.ppm OUT [--times]\n", name);
    return 2;
  }

  const auto start = Clock::now();
  TPicture picture;
  picture.SetGraphic(ReadPPMAsScreenBitmap(paths[0]));
  const auto loaded = Clock::now();

  TStages stages;
  // Created only after the picture has loaded, so an unreadable input leaves an existing output
  // untouched.
  TFileStream file(paths[1], TFileMode::fmCreate);
  TTimedStream timed(file);
  save(picture, timed, stages);
  const auto closing = Clock::now();
  // Closed explicitly so that its time can be counted as writing.
  file.Close();
  const auto done = Clock::now();
  const Clock::duration write = timed.spent + (done - closing);
  // Road is what remains of the held time: with 120 ms held, 30 in writes and 5 in closing, write
  // is 35 and road 85.
  const Clock::duration road = done - loaded - write;

  if (times) {
    std::fprintf(stderr, "load      %8.1f ms\n", Milliseconds(loaded - start));
    std::fprintf(stderr, "road      %8.1f ms\n", Milliseconds(road));
    // Stages are parts of the road time above, not additions to it.
    for (const auto& [stage, spent] : stages)
      std::fprintf(stderr, "  %-10s%6.1f ms\n", stage, Milliseconds(spent));
    std::fprintf(stderr, "write     %8.1f ms\n", Milliseconds(write));
    std::fprintf(stderr, "held      %8.1f ms\n", Milliseconds(done - loaded));
    std::fprintf(stderr, "total     %8.1f ms\n", Milliseconds(done - start));
  }
  return 0;
}

}  // namespace kapto::bench
