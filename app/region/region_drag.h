// SPDX-License-Identifier: GPL-3.0-or-later
// What the user has chosen so far while picking a region: the pointer, a
// drag in progress and the last finished selection, in the frozen picture's
// pixels. Mouse and keyboard feed the same steps, so both choose alike.
#pragma once

#include <optional>

#include "platform/graphics/types.h"

namespace kapto {

class TRegionDrag {
 public:
  // `bounds` is the picture. The pointer may also stand on its right and
  // bottom edges (one past the last pixel), so that a drag can take the last
  // column and row: a drag covers the pixels from its smaller corner up to,
  // not including, the other.
  explicit TRegionDrag(TRect bounds);

  TPoint Pointer() const { return pointer_; }
  bool Dragging() const { return anchor_.has_value(); }
  // The selection as it is to be shown: the drag in progress, else the last
  // finished one; nothing while neither has an extent.
  std::optional<TRect> Shown() const;

  void MoveTo(TPoint to);       // kept inside the bounds
  void MoveBy(int dx, int dy);  // likewise
  void Start();                 // a drag from the pointer
  // Ends the drag at the pointer. One without width or height (a click)
  // leaves the previous selection as it was, so the first click of a double
  // click does not undo what it is meant to accept.
  void End();
  // The selection to take: the drag is ended first. Nothing when there is
  // none yet.
  std::optional<TRect> Accept();

 private:
  TRect DragRect() const;

  TRect bounds_;
  TPoint pointer_;
  std::optional<TPoint> anchor_;    // where the drag in progress began
  std::optional<TRect> selection_;  // the last finished drag
};

}  // namespace kapto
