// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of a region drag that mouse and keyboard share.
#include <gtest/gtest.h>

#include "app/region/region_drag.h"

namespace kapto {
namespace {

// A drag from one corner to the other in `drag`.
void DragFromTo(TRegionDrag& drag, TPoint from, TPoint to) {
  drag.MoveTo(from);
  drag.Start();
  drag.MoveTo(to);
  drag.End();
}

TEST(RegionDrag, TakesThePixelsFromTheSmallerCornerUpToTheOther) {
  const struct {
    TPoint from, to;
    TRect taken;
  } cases[] = {
      {{10, 20}, {13, 25}, Rect(10, 20, 13, 25)},  // 3 by 5, the far edge left out
      {{13, 25}, {10, 20}, Rect(10, 20, 13, 25)},  // dragged up and left: the same pixels
      {{13, 20}, {10, 25}, Rect(10, 20, 13, 25)},  {{0, 0}, {1, 1}, Rect(0, 0, 1, 1)},  // one pixel
      {{0, 0}, {100, 80}, Rect(0, 0, 100, 80)},     // the whole picture
      {{-5, -5}, {500, 500}, Rect(0, 0, 100, 80)},  // kept inside it
  };
  for (const auto& c : cases) {
    TRegionDrag drag(Rect(0, 0, 100, 80));
    DragFromTo(drag, c.from, c.to);
    EXPECT_EQ(drag.Accept(), c.taken)
        << c.from.x << "," << c.from.y << " to " << c.to.x << "," << c.to.y;
  }
}

TEST(RegionDrag, PointerStaysOnThePictureOrItsFarEdges) {
  TRegionDrag drag(Rect(0, 0, 100, 80));
  drag.MoveTo({99, 79});
  drag.MoveBy(10, 10);
  EXPECT_EQ(drag.Pointer().x, 100);
  EXPECT_EQ(drag.Pointer().y, 80);
  drag.MoveBy(-1000, -1);
  EXPECT_EQ(drag.Pointer().x, 0);
  EXPECT_EQ(drag.Pointer().y, 79);
}

TEST(RegionDrag, KeyboardDragMovesTheOpenCorner) {
  TRegionDrag drag(Rect(0, 0, 100, 80));
  drag.MoveTo({5, 5});
  drag.Start();
  drag.MoveBy(10, 0);
  drag.MoveBy(1, 0);
  drag.MoveBy(0, 3);
  ASSERT_TRUE(drag.Dragging());
  EXPECT_EQ(drag.Shown(), Rect(5, 5, 16, 8));
  EXPECT_EQ(drag.Accept(), Rect(5, 5, 16, 8));  // Return ends the drag and takes it
  EXPECT_FALSE(drag.Dragging());
}

TEST(RegionDrag, NothingToTakeBeforeADragWithExtent) {
  TRegionDrag drag(Rect(0, 0, 100, 80));
  EXPECT_EQ(drag.Accept(), std::nullopt);
  DragFromTo(drag, {10, 10}, {10, 40});  // no width
  EXPECT_EQ(drag.Shown(), std::nullopt);
  EXPECT_EQ(drag.Accept(), std::nullopt);
}

TEST(RegionDrag, ANewDragReplacesTheSelectionAClickKeepsIt) {
  TRegionDrag drag(Rect(0, 0, 100, 80));
  DragFromTo(drag, {10, 10}, {20, 20});
  // The first click of a double click: press and release without moving.
  DragFromTo(drag, {50, 50}, {50, 50});
  EXPECT_EQ(drag.Shown(), Rect(10, 10, 20, 20));
  // Redone: while the new drag has no extent the old one is still shown.
  drag.MoveTo({30, 30});
  drag.Start();
  EXPECT_EQ(drag.Shown(), Rect(10, 10, 20, 20));
  drag.MoveTo({40, 35});
  EXPECT_EQ(drag.Shown(), Rect(30, 30, 40, 35));
  drag.End();
  EXPECT_EQ(drag.Accept(), Rect(30, 30, 40, 35));
}

}  // namespace
}  // namespace kapto
