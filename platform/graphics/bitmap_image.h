// SPDX-License-Identifier: GPL-3.0-or-later
// The pixel storage behind a bitmap handle (HBITMAP).
//
// Rows are stored top row first, each padded to a multiple of 4 bytes, in
// the layout described by `format`. A device-dependent image (bmDDB) uses the
// screen's own layout; a device-independent one (bmDIB) uses the standard
// layouts: 1/4/8 bits with a colour table (kept in format.colormap), 16 bits
// 5-5-5 or 5-6-5, 24 bits blue-green-red, 32 bits blue-green-red-unused.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/graphics/device_format.h"
#include "platform/graphics/pixel_buffer.h"

namespace kapto {

enum class TBitmapHandleType { bmDIB, bmDDB };

class TBitmapImage {
 public:
  TBitmapImage() = default;
  // Raises EInvalidGraphic for a negative size, EOutOfResources when the
  // pixels cannot be held. The pixels start zeroed (black on TrueColor).
  TBitmapImage(int width, int height, TDeviceFormat format, TBitmapHandleType kind);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }
  const TDeviceFormat& Format() const { return format_; }
  TDeviceFormat& Format() { return format_; }
  TBitmapHandleType Kind() const { return kind_; }
  void SetKind(TBitmapHandleType kind) { kind_ = kind; }
  std::size_t Stride() const { return stride_; }
  std::uint8_t* Row(int r) { return bits_.data() + static_cast<std::size_t>(r) * stride_; }
  const std::uint8_t* Row(int r) const {
    return bits_.data() + static_cast<std::size_t>(r) * stride_;
  }
  std::span<std::uint8_t> Bits() { return bits_.Span(); }
  std::span<const std::uint8_t> Bits() const { return bits_.Span(); }

  // Takes another layout of the same size whose rows are no longer than the
  // present ones, keeping the memory: for conversions done in place.
  void Reformat(TDeviceFormat format, TBitmapHandleType kind);

 private:
  int width_ = 0;
  int height_ = 0;
  TDeviceFormat format_;
  TBitmapHandleType kind_ = TBitmapHandleType::bmDDB;
  std::size_t stride_ = 0;
  TPixelBuffer bits_;
};

// A bitmap handle. Bitmaps share one image until a side changes it.
using HBITMAP = std::shared_ptr<TBitmapImage>;

// Bytes of one row of `width` pixels at `bitsPerPixel`, padded to 4 bytes.
std::size_t RowBytes(int width, int bitsPerPixel);

}  // namespace kapto
