// The GIF export road as the export command runs it: a document with the
// defaults, Assign from the picture, save to the file, destroy. With
// --times the stages are timed on stderr: the progress reports mark where
// conversion starts and ends, and a stream between the document and the file
// counts the time spent writing, so LZW is the rest of saving.
#include "bench_gif.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "gifimage/gif_image.h"
#include "platform/graphics/picture.h"
#include "ppm.h"

namespace kapto::bench {

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// Passes writes on to `target` and adds up the time they take.
class TTimedStream final : public TStream {
 public:
  explicit TTimedStream(TStream& target) : target_(target) {}
  std::size_t Read(void* buffer, std::size_t count) override { return target_.Read(buffer, count); }
  std::size_t Write(const void* buffer, std::size_t count) override {
    const auto start = Clock::now();
    const std::size_t n = target_.Write(buffer, count);
    spent += Clock::now() - start;
    return n;
  }
  std::int64_t Position() const override { return target_.Position(); }
  void SetPosition(std::int64_t position) override { target_.SetPosition(position); }
  std::int64_t Size() const override { return target_.Size(); }

  Clock::duration spent{};

 private:
  TStream& target_;
};

int Usage() {
  std::fprintf(stderr, "usage: kapto-bench gif IN.ppm OUT.gif [--times]\n");
  return 2;
}

}  // namespace

int RunGif(int argc, char** argv) {
  bool times = false;
  const char* paths[2] = {nullptr, nullptr};
  int n = 0;
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--times") == 0) {
      times = true;
    } else if (n < 2) {
      paths[n++] = argv[i];
    } else {
      return Usage();
    }
  }
  if (n != 2) return Usage();

  const auto start = Clock::now();
  TPicture picture;
  picture.SetGraphic(ReadPPMAsScreenBitmap(paths[0]));
  const auto read = Clock::now();

  auto document = std::make_unique<TGIFImage>();
  Clock::time_point convertStart{}, convertEnd{};
  if (times) {
    document->OnProgress = [&](TGraphic&, TProgressStage stage, int, bool, const TRect&,
                               const std::string& message) {
      if (message != "Converting...") return;
      if (stage == TProgressStage::psStarting) convertStart = Clock::now();
      if (stage == TProgressStage::psEnding) convertEnd = Clock::now();
    };
  }
  document->Assign(&picture);
  const auto assigned = Clock::now();

  Clock::duration writing{};
  if (times) {
    TFileStream file(paths[1], TFileMode::fmCreate);
    TTimedStream timed(file);
    document->SaveToStream(timed);
    file.Close();
    writing = timed.spent;
  } else {
    document->SaveToFile(paths[1]);
  }
  const auto saved = Clock::now();
  document.reset();
  const auto destroyed = Clock::now();

  if (times) {
    std::fprintf(stderr, "read      %8.1f ms\n", Milliseconds(read - start));
    std::fprintf(stderr, "reduction %8.1f ms\n", Milliseconds(convertStart - read));
    std::fprintf(stderr, "conversion%8.1f ms\n", Milliseconds(convertEnd - convertStart));
    std::fprintf(stderr, "other     %8.1f ms\n", Milliseconds(assigned - convertEnd));
    std::fprintf(stderr, "lzw       %8.1f ms\n", Milliseconds(saved - assigned - writing));
    std::fprintf(stderr, "writing   %8.1f ms\n", Milliseconds(writing));
    std::fprintf(stderr, "destroy   %8.1f ms\n", Milliseconds(destroyed - saved));
    std::fprintf(stderr, "total     %8.1f ms\n", Milliseconds(destroyed - start));
  }
  return 0;
}

}  // namespace kapto::bench
