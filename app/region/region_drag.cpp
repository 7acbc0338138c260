// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/region/region_drag.h"

#include <algorithm>

namespace kapto {
namespace {

bool HasExtent(const TRect& r) {
  return r.Width() > 0 && r.Height() > 0;
}

}  // namespace

// Normalized because std::clamp in MoveTo needs each lower limit at or below its upper one.
TRegionDrag::TRegionDrag(TRect bounds) : bounds_(Normalized(bounds)) {
  pointer_ = {bounds_.left, bounds_.top};
}

std::optional<TRect> TRegionDrag::Shown() const {
  // A drag from (10, 10) to (10, 40) has no width, so the last selection stays visible.
  if (anchor_ && HasExtent(DragRect())) return DragRect();
  return selection_;
}

void TRegionDrag::MoveTo(TPoint to) {
  pointer_ = {std::clamp(to.x, bounds_.left, bounds_.right),
              std::clamp(to.y, bounds_.top, bounds_.bottom)};
}

void TRegionDrag::MoveBy(int dx, int dy) {
  MoveTo({pointer_.x + dx, pointer_.y + dy});
}

void TRegionDrag::Start() {
  anchor_ = pointer_;
}

void TRegionDrag::End() {
  if (!anchor_) return;
  if (HasExtent(DragRect())) selection_ = DragRect();
  anchor_.reset();
}

std::optional<TRect> TRegionDrag::Accept() {
  End();
  return selection_;
}

// Needs anchor_ set, which the callers check first. From (30, 20) to (10, 50) the corners become
// (10, 20) and (30, 50).
TRect TRegionDrag::DragRect() const {
  return Normalized(Rect(anchor_->x, anchor_->y, pointer_.x, pointer_.y));
}

}  // namespace kapto
