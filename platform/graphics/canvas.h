// SPDX-License-Identifier: GPL-3.0-or-later
// TCanvas: drawing on a device context or a bitmap.
#pragma once

#include "platform/graphics/dc.h"
#include "platform/graphics/types.h"

namespace kapto {

// Binary raster operations of the pen, in their usual order.
enum class TPenMode {
  pmBlack,
  pmWhite,
  pmNop,
  pmNot,
  pmCopy,
  pmNotCopy,
  pmMergePenNot,
  pmMaskPenNot,
  pmMergeNotPen,
  pmMaskNotPen,
  pmMerge,
  pmNotMerge,
  pmMask,
  pmNotMask,
  pmXor,
  pmNotXor
};

enum class TBrushStyle { bsSolid, bsClear };

struct TPen {
  TPenMode Mode = TPenMode::pmCopy;
  int Width = 1;
  TColor Color = clBlack;
};

struct TBrush {
  TBrushStyle Style = TBrushStyle::bsSolid;
  TColor Color = clWhite;
};

class TCanvas {
 public:
  // A canvas over `dc`, which must outlive it.
  explicit TCanvas(TDC& dc) : dc_(&dc) {}
  virtual ~TCanvas() = default;
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  virtual TDC& Handle() { return *dc_; }
  TRect ClipRect() { return Handle().ClipRect(); }

  // Copies `source` rectangle of `canvas` into `dest` here; nearest pixel
  // when the sizes differ. Rectangles are normalised; what lies outside the
  // source device reads black.
  void CopyRect(const TRect& dest, TCanvas& canvas, const TRect& source);

  // The outline (pen) and interior (brush) of the rectangle between the
  // corners (x1, y1) and (x2, y2), right and bottom edges excluded, in any
  // corner order. Every outline pixel is touched once, so drawing the same
  // rectangle twice with pmNot restores the pixels. A rectangle without
  // extent draws nothing. Only drawable on memory (bitmap) contexts.
  void Rectangle(int x1, int y1, int x2, int y2);
  void FillRect(const TRect& rect);  // the brush over `rect`

  TPen Pen;
  TBrush Brush;

 protected:
  TCanvas() = default;
  // Runs after the canvas drew; a bitmap's canvas tells its bitmap.
  virtual void Changed() {}

 private:
  TDC* dc_ = nullptr;
};

}  // namespace kapto
