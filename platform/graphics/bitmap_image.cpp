// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/graphics/bitmap_image.h"

#include "platform/graphics/errors.h"

namespace kapto {

namespace {
// Larger images than this cannot be held (and could not be shown or saved).
constexpr std::size_t kMaxImageBytes = std::size_t{1} << 31;
}  // namespace

std::size_t RowBytes(int width, int bitsPerPixel) {
  // Rounds the bits up to whole 32-bit units: 3 pixels at 24 bits are 72 bits, (72 + 31) / 32 = 3
  // units, 12 bytes.
  return (static_cast<std::size_t>(width) * static_cast<std::size_t>(bitsPerPixel) + 31) / 32 * 4;
}

TBitmapImage::TBitmapImage(int width, int height, TDeviceFormat format, TBitmapHandleType kind)
    : format_(std::move(format)), kind_(kind) {
  if (width < 0 || height < 0) throw EInvalidGraphic("Invalid bitmap size");
  std::size_t stride = RowBytes(width, format_.bitsPerPixel);
  // Dividing the limit avoids a product of stride and height that could overflow; the height test
  // keeps zero out of the divisor.
  if (height != 0 && stride > kMaxImageBytes / static_cast<std::size_t>(height))
    throw EOutOfResources("Out of system resources");
  bits_ = TPixelBuffer(stride * static_cast<std::size_t>(height));
  width_ = width;
  height_ = height;
  stride_ = stride;
}

// Moves no pixels, it just relabels the memory: 100 pixels going from 32 to 8 bits take the stride
// from 400 to 100.
void TBitmapImage::Reformat(TDeviceFormat format, TBitmapHandleType kind) {
  const std::size_t stride = RowBytes(width_, format.bitsPerPixel);
  if (stride > stride_) throw EInvalidGraphic("Invalid pixel format");
  format_ = std::move(format);
  kind_ = kind;
  stride_ = stride;
  bits_.Shrink(stride * static_cast<std::size_t>(height_));
}

}  // namespace kapto
