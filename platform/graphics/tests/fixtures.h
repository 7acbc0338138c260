// SPDX-License-Identifier: GPL-3.0-or-later
// Small fixtures for the graphics tests: in-memory screens of each kind and
// sinks that misbehave.
#pragma once

#include <cstring>
#include <memory>
#include <vector>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/errors.h"
#include "platform/graphics/pixel_rows.h"
#include "platform/graphics/screen.h"

namespace kapto::testing {

// A screen whose pixels are an image in the given layout.
class TTestScreen final : public TScreenDevice {
 public:
  TTestScreen(TDeviceFormat format, int width, int height)
      : image_(width, height, std::move(format), TBitmapHandleType::bmDDB) {}
  const TDeviceFormat& Format() const override { return image_.Format(); }
  int Width() const override { return image_.Width(); }
  int Height() const override { return image_.Height(); }
  std::unique_ptr<TDC> GetDC() override { return std::make_unique<TScreenDC>(image_); }
  TBitmapImage& Image() { return image_; }

 private:
  class TScreenDC final : public TDC {
   public:
    explicit TScreenDC(TBitmapImage& image) : image_(image) {}
    const TDeviceFormat& Format() const override { return image_.Format(); }
    int Width() const override { return image_.Width(); }
    int Height() const override { return image_.Height(); }
    TBitmapImage ReadArea(const TRect& area) override {
      TBitmapImage out(area.Width(), area.Height(), image_.Format(), TBitmapHandleType::bmDDB);
      StretchImage(out, Rect(0, 0, out.Width(), out.Height()), image_, area);
      return out;
    }
    void DrawImage(const TRect& dest, const TBitmapImage& src, const TRect& srcRect) override {
      StretchImage(image_, dest, src, srcRect);
    }

   private:
    TBitmapImage& image_;
  };
  TBitmapImage image_;
};

// A stream that stores at most `limit` bytes in all, then stores nothing.
// With an `errorNumber` it says why, as a file does ("failing-stream: ...").
class TFailingStream final : public TStream {
 public:
  explicit TFailingStream(std::size_t limit) : limit_(limit) {}
  std::size_t Read(void*, std::size_t) override { return 0; }
  std::size_t Write(const void* buffer, std::size_t count) override {
    std::size_t n = std::min(count, limit_ - std::min(limit_, data.size()));
    const auto* bytes = static_cast<const std::uint8_t*>(buffer);
    data.insert(data.end(), bytes, bytes + n);
    return n;
  }
  std::int64_t Position() const override { return static_cast<std::int64_t>(data.size()); }
  void SetPosition(std::int64_t) override {}
  std::int64_t Size() const override { return static_cast<std::int64_t>(data.size()); }
  EStreamError WriteError() const override {
    return EStreamError("Stream write error", "failing-stream", errorNumber);
  }
  std::vector<std::uint8_t> data;
  int errorNumber = 0;

 private:
  std::size_t limit_;
};

// Red on blue: the left half red, the rest blue, so a swapped channel shows.
inline std::uint32_t RedOnBlue(int x, int width) {
  return x < width / 2 ? 0xFF0000 : 0x0000FF;
}

// Fills an image by a function of (x, y) giving 0x00RRGGBB.
template <typename F>
void Fill(TBitmapImage& image, F color) {
  std::vector<std::uint32_t> rgb(static_cast<std::size_t>(image.Width()));
  TNearestIndexCache nearest(image.Format().colormap);
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) rgb[static_cast<std::size_t>(x)] = color(x, y);
    EncodeRow(image.Format(), rgb.data(), image.Width(), image.Row(y), &nearest);
  }
}

inline std::vector<std::uint8_t> ImageBytes(const TBitmapImage& image) {
  return {image.Bits().begin(), image.Bits().end()};
}

inline std::uint32_t PixelRgb(const TBitmapImage& image, int x, int y) {
  std::vector<std::uint32_t> rgb(static_cast<std::size_t>(image.Width()));
  DecodeRow(image.Format(), image.Row(y), image.Width(), rgb.data());
  return rgb[static_cast<std::size_t>(x)];
}

}  // namespace kapto::testing
