// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/graphics/canvas.h"

#include <algorithm>

#include "platform/graphics/pixel_rows.h"

namespace kapto {

namespace {

// The binary raster operation of a pen mode on pen value p and pixel d.
std::uint32_t Rop2(TPenMode mode, std::uint32_t p, std::uint32_t d) {
  // Works on all 32 bits, so inverting modes also set bits above the pixel's depth; ApplySpan
  // masks them off before storing.
  switch (mode) {
    case TPenMode::pmBlack:
      return 0;
    case TPenMode::pmWhite:
      return ~0u;
    case TPenMode::pmNop:
      return d;
    case TPenMode::pmNot:
      return ~d;
    case TPenMode::pmCopy:
      return p;
    case TPenMode::pmNotCopy:
      return ~p;
    case TPenMode::pmMergePenNot:
      return p | ~d;
    case TPenMode::pmMaskPenNot:
      return p & ~d;
    case TPenMode::pmMergeNotPen:
      return ~p | d;
    case TPenMode::pmMaskNotPen:
      return ~p & d;
    case TPenMode::pmMerge:
      return p | d;
    case TPenMode::pmNotMerge:
      return ~(p | d);
    case TPenMode::pmMask:
      return p & d;
    case TPenMode::pmNotMask:
      return ~(p & d);
    case TPenMode::pmXor:
      return p ^ d;
    case TPenMode::pmNotXor:
      return ~(p ^ d);
  }
  return d;
}

// Applies an operation to the pixels [x0, x1) of row y, clipped to the image.
template <typename Op>
void ApplySpan(TBitmapImage& image, int y, int x0, int x1, Op op) {
  if (y < 0 || y >= image.Height()) return;
  x0 = std::max(x0, 0);
  x1 = std::min(x1, image.Width());
  const int bpp = image.Format().bitsPerPixel;
  // The 32-bit case stands apart because shifting 1u by 32 is undefined.
  const std::uint32_t mask = bpp >= 32 ? ~0u : (1u << bpp) - 1;
  std::uint8_t* row = image.Row(y);
  for (int x = x0; x < x1; ++x) {
    if (bpp < 8) {
      int perByte = 8 / bpp;
      // The leftmost pixel sits in the highest bits. At 4 bits, x = 3 is in byte 1 with shift 8 -
      // 4 * (1 + 1) = 0, the low half; the other half is written back unchanged.
      int shift = 8 - bpp * (x % perByte + 1);
      std::uint8_t& byte = row[x / perByte];
      std::uint32_t v = op((byte >> shift) & mask) & mask;
      byte = static_cast<std::uint8_t>((byte & ~(mask << shift)) | (v << shift));
    } else {
      const int bytes = bpp / 8;
      std::uint8_t* p = row + static_cast<std::size_t>(x) * bytes;
      std::uint32_t v = 0;
      // Assembles the pixel lowest byte first, whatever the machine's byte order, and stores it
      // back the same way.
      for (int i = 0; i < bytes; ++i) v |= static_cast<std::uint32_t>(p[i]) << (8 * i);
      v = op(v) & mask;
      for (int i = 0; i < bytes; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
    }
  }
}

}  // namespace

void TCanvas::CopyRect(const TRect& dest, TCanvas& canvas, const TRect& source) {
  TRect s = Normalized(source);
  TRect d = Normalized(dest);
  if (s.Width() == 0 || s.Height() == 0 || d.Width() == 0 || d.Height() == 0) return;
  // The source is read into a separate image before anything is drawn, so overlapping areas of one
  // canvas copy correctly.
  TBitmapImage pixels = canvas.Handle().ReadArea(s);
  Handle().DrawImage(d, pixels, Rect(0, 0, s.Width(), s.Height()));
  Changed();
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  TRect r = Normalized(Rect(x1, y1, x2, y2));
  if (r.Width() == 0 || r.Height() == 0) return;
  TBitmapImage* image = Handle().Surface();
  if (image == nullptr) return;
  // The fill covers the outline band too and must come first: the pen mode then combines with the
  // brush colour there, not with the old pixels.
  if (Brush.Style == TBrushStyle::bsSolid) FillRect(r);
  if (Pen.Mode == TPenMode::pmNop || Pen.Width < 1) return;
  const std::uint32_t pen = ColorToPixel(image->Format(), Pen.Color);
  auto op = [&](std::uint32_t d) { return Rop2(Pen.Mode, pen, d); };
  // The outline is a band Pen.Width pixels wide inside the rectangle; each
  // of its pixels is visited exactly once.
  const int w = std::min({Pen.Width, (r.Width() + 1) / 2, (r.Height() + 1) / 2});
  for (int y = r.top; y < r.bottom; ++y) {
    // Rows of the top and bottom bands are drawn whole, corners included, and one test covers
    // both, so bands that meet do not draw a row twice.
    if (y < r.top + w || y >= r.bottom - w) {
      ApplySpan(*image, y, r.left, r.right, op);
    } else {
      ApplySpan(*image, y, r.left, r.left + w, op);
      // The start is held back to where the left band ended. A width of 5 limits a thick pen to 3:
      // the left span covers 0 to 2, and the right one starts at 3 instead of 2, so pmNot does not
      // invert pixel 2 back.
      ApplySpan(*image, y, std::max(r.right - w, r.left + w), r.right, op);
    }
  }
  Changed();
}

void TCanvas::FillRect(const TRect& rect) {
  TBitmapImage* image = Handle().Surface();
  if (image == nullptr || Brush.Style == TBrushStyle::bsClear) return;
  TRect r = Normalized(rect);
  const std::uint32_t brush = ColorToPixel(image->Format(), Brush.Color);
  // The operation ignores the old pixel, and ApplySpan clips each row, so the rectangle may reach
  // past the image.
  for (int y = r.top; y < r.bottom; ++y)
    ApplySpan(*image, y, r.left, r.right, [brush](std::uint32_t) { return brush; });
  Changed();
}

}  // namespace kapto
