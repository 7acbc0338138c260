// SPDX-License-Identifier: GPL-3.0-or-later
// What every export road of kapto-bench shares: the picture is loaded into
// memory as a screen capture is held, the road runs from that held picture
// into the output file, and with --times the three parts are timed apart:
//
//   load   reading the PPM into the picture (the program never does this:
//          its picture is already in memory when the user exports)
//   road   from the held picture to the file's bytes, writing excluded
//   write  the time spent in the file's writes
//   held   road + write: what the user waits for when exporting
//
//   kapto-bench ROAD IN.ppm OUT [--times]
#pragma once

#include <chrono>
#include <utility>
#include <vector>

#include "platform/graphics/picture.h"
#include "platform/graphics/stream.h"

namespace kapto::bench {

using Clock = std::chrono::steady_clock;

// Passes writes on to the file and adds up the time they take.
class TTimedStream final : public TStream {
 public:
  explicit TTimedStream(TStream& target) : target_(target) {}
  std::size_t Read(void* buffer, std::size_t count) override;
  std::size_t Write(const void* buffer, std::size_t count) override;
  std::size_t WriteGather(TPieces pieces) override;
  std::int64_t Position() const override { return target_.Position(); }
  void SetPosition(std::int64_t position) override { target_.SetPosition(position); }
  std::int64_t Size() const override { return target_.Size(); }

  Clock::duration spent{};

 private:
  TStream& target_;
};

// Parts of a road it times itself, printed under the road's line.
using TStages = std::vector<std::pair<const char*, Clock::duration>>;

// Saves the held picture into the stream as the road's export command does.
using TRoadSave = void (*)(TPicture& picture, TTimedStream& file, TStages& stages);

// Runs a road on the words after its name; prints the times on stderr with
// --times. Answers the process's exit status.
int RunRoad(const char* name, TRoadSave save, int argc, char** argv);

}  // namespace kapto::bench
