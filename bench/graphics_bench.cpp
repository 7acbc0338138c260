// SPDX-License-Identifier: GPL-3.0-or-later
// Pixel-format conversion of a 3840x2160 bitmap, in place, as the GIF export
// (to 24 bits) and the BMP writer (16-bit screens) do it.
#include <benchmark/benchmark.h>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/screen.h"

namespace kapto {
namespace {

class TBenchScreen final : public TScreenDevice {
 public:
  explicit TBenchScreen(TDeviceFormat format) : format_(std::move(format)) {}
  const TDeviceFormat& Format() const override { return format_; }
  int Width() const override { return 3840; }
  int Height() const override { return 2160; }
  std::unique_ptr<TDC> GetDC() override { return nullptr; }

 private:
  TDeviceFormat format_;
};

void ConvertTo24(benchmark::State& state, const TDeviceFormat& screenFormat) {
  TBenchScreen screen(screenFormat);
  TScreenInstaller installed(screen);
  for (auto _ : state) {
    state.PauseTiming();
    TBitmap bitmap;
    bitmap.SetSize(3840, 2160);
    auto bits = bitmap.MutableImage().Bits();
    for (std::size_t i = 0; i < bits.size(); ++i)
      bits[i] = static_cast<std::uint8_t>(i * 2654435761u >> 24);
    state.ResumeTiming();
    bitmap.SetPixelFormat(TPixelFormat::pf24bit);
    benchmark::DoNotOptimize(bitmap.ScanLine(0));
    state.PauseTiming();
    bitmap.SetSize(0, 0);  // free outside the timed part
    state.ResumeTiming();
  }
}

void BM_Convert32To24(benchmark::State& state) {
  ConvertTo24(state, TDeviceFormat::TrueColor32());
}
void BM_Convert16To24(benchmark::State& state) {
  ConvertTo24(state, TDeviceFormat::Rgb565());
}

BENCHMARK(BM_Convert32To24)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Convert16To24)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace kapto

BENCHMARK_MAIN();
