// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include <utility>
#include <vector>

#include "picture/tests/picture_fixture.h"

namespace kapto {
namespace {

// Exercises zoom, rubber-band selection, crop and copy by calling the handlers as mouse and
// buttons would, then checks control sizes, button states and single pixels. Each ViewTest begins
// with a desktop capture, so the picture is the 101x40 pattern at natural size and a left press
// can start a selection. Since the outline is inverted into the picture's own pixels, comparing a
// pixel with its pattern value tells whether the outline covers it. BeforeCaptureTest leaves the
// capture out to check the handlers with no picture.
class ViewTest : public PictureCommandsTest {
 protected:
  void SetUp() override { commands.DeskTop1Click(); }

  // The mask matches PixelAt, which drops the top byte. Pixel (10,5) has the pattern value
  // 0xFAB46E, so under the outline it must read 0x054B91.
  bool OutlinePixelInverted(int x, int y) {
    return PixelAt(Picture(), x, y) == (~PatternPixel(x, y) & 0xFFFFFF);
  }
};

TEST_F(ViewTest, ZoomStepsScaleTheControlFromItsSizeAtTheLevelBefore) {
  enum Step { In, Out, Reset };
  struct Case {
    Step step;
    int level, width, height;
    bool stretched, inEnabled, outEnabled;
  };
  // The rows form one sequence, each starting from the state the row before left, so they can't be
  // reordered. Halving drops remainders: 101 goes to 50, 25, 12, and doubling back gives 24 and
  // 48; only level 0 restores 101. The two resets start from level 3 and level -3, where one
  // button is disabled, so both buttons are seen to be enabled again.
  const Case cases[] = {
      {Out, -1, 50, 20, true, true, true},  {Out, -2, 25, 10, true, true, true},
      {Out, -3, 12, 5, true, true, false},  {In, -2, 24, 10, true, true, true},
      {In, -1, 48, 20, true, true, true},   {In, 0, 101, 40, false, true, true},
      {In, 1, 202, 80, true, true, true},   {In, 2, 404, 160, true, true, true},
      {In, 3, 808, 320, true, false, true}, {Out, 2, 404, 160, true, true, true},
      {In, 3, 808, 320, true, false, true}, {Reset, 0, 101, 40, false, true, true},
      {Out, -1, 50, 20, true, true, true},  {Out, -2, 25, 10, true, true, true},
      {Out, -3, 12, 5, true, true, false},  {Reset, 0, 101, 40, false, true, true},
  };
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(i++);
    if (c.step == In) commands.ToolButton6Click();
    if (c.step == Out) commands.ToolButton7Click();
    if (c.step == Reset) commands.ToolButton12Click();
    EXPECT_EQ(ZoomLevel, c.level);
    EXPECT_EQ(image.Width(), c.width);
    EXPECT_EQ(image.Height(), c.height);
    EXPECT_EQ(image.Stretch(), c.stretched);
    EXPECT_EQ(image.AutoSize(), !c.stretched);
    EXPECT_EQ(zoomIn.Enabled(), c.inEnabled);
    EXPECT_EQ(zoomOut.Enabled(), c.outEnabled);
  }
}

TEST_F(ViewTest, SelectionGoesFromDraggingToCompleteAndTheOutlineFollowsTheMouse) {
  commands.Image1MouseDown(TMouseButton::mbLeft, 10, 5);
  EXPECT_TRUE(commands.Dragging);
  EXPECT_FALSE(SelectionComplete);
  EXPECT_TRUE(PictureShowsScreen()) << "nothing is drawn on the press";

  commands.Image1MouseMove(40, 30);
  // Inverting the same rectangle twice restores it, so this move first redraws the outline to
  // (40,30) and then draws the one to (20,15).
  commands.Image1MouseMove(20, 15);
  // Only the last outline is shown: (10,5)-(20,15), right and bottom excluded.
  EXPECT_TRUE(OutlinePixelInverted(10, 5));
  EXPECT_TRUE(OutlinePixelInverted(19, 14));
  EXPECT_FALSE(OutlinePixelInverted(20, 15));
  // The bottom-right corner of the first move's outline, which must be back to its pattern value.
  EXPECT_FALSE(OutlinePixelInverted(39, 29));
  EXPECT_FALSE(OutlinePixelInverted(15, 10)) << "the inside is not filled";

  commands.Edit1Click();
  EXPECT_FALSE(crop.Enabled());
  commands.Image1MouseUp(TMouseButton::mbLeft, 90, 35);  // the release point is not used
  EXPECT_FALSE(commands.Dragging);
  EXPECT_TRUE(SelectionComplete);
  EXPECT_EQ(commands.EndX, 20);
  EXPECT_EQ(commands.EndY, 15);
  commands.Edit1Click();
  EXPECT_TRUE(crop.Enabled());

  // Zooming erases the selection before it scales. The reset that follows finds no complete
  // selection, so it doesn't invert the outline back into view.
  commands.ToolButton6Click();
  EXPECT_FALSE(SelectionComplete);
  commands.ToolButton12Click();
  EXPECT_TRUE(PictureShowsScreen()) << "zooming removed the outline";
}

// The press returns before it erases or moves the start corner, and with no drag under way the
// move and release do nothing either.
TEST_F(ViewTest, RightOrMiddlePressChangesNothing) {
  Drag(10, 5, 20, 15);
  for (TMouseButton button : {TMouseButton::mbRight, TMouseButton::mbMiddle}) {
    commands.Image1MouseDown(button, 50, 30);
    commands.Image1MouseMove(60, 35);
    commands.Image1MouseUp(button, 60, 35);
    EXPECT_TRUE(SelectionComplete);
    EXPECT_EQ(commands.StartX, 10);
    EXPECT_EQ(commands.EndX, 20);
    EXPECT_TRUE(OutlinePixelInverted(10, 5));
  }
}

TEST_F(ViewTest, NoSelectionStartsWhenZoomedOrBeforeAnyCapture) {
  commands.ToolButton6Click();
  Drag(1, 1, 9, 9);
  EXPECT_FALSE(commands.Dragging);
  EXPECT_FALSE(SelectionComplete);
  commands.Edit1Click();
  EXPECT_FALSE(crop.Enabled());
  EXPECT_EQ(form.status, std::vector<std::string>{kSelectAtNaturalSize})
      << "the status bar says why the drag did nothing";

  // Two steps from level 1 pass through 0 and end at -1.
  commands.ToolButton7Click();
  commands.ToolButton7Click();  // zoomed out
  commands.Image1MouseDown(TMouseButton::mbRight, 1, 1);
  EXPECT_EQ(form.status.size(), 1u) << "only a left press would select";
  Drag(1, 1, 9, 9);
  EXPECT_EQ(form.status.size(), 2u);

  // The press tests for a picture before it tests the zoom, so it returns without a status
  // message.
  commands.PicturePresent = false;
  commands.ToolButton12Click();
  Drag(1, 1, 9, 9);
  EXPECT_FALSE(SelectionComplete);
  EXPECT_EQ(form.status.size(), 2u) << "nothing to say before any capture";
}

// The press sets the end corner equal to the start, so a release without a move completes a
// selection of zero size, and Crop is enabled by completeness alone.
TEST_F(ViewTest, PressAndReleaseWithoutMoveCropsToAnEmptyPicture) {
  commands.Image1MouseDown(TMouseButton::mbLeft, 30, 20);
  commands.Image1MouseUp(TMouseButton::mbLeft, 30, 20);
  EXPECT_TRUE(SelectionComplete);
  EXPECT_TRUE(PictureShowsScreen());
  commands.Edit1Click();
  ASSERT_TRUE(crop.Enabled());

  commands.Crop1Click();
  EXPECT_EQ(image.Picture().Width(), 0);
  EXPECT_EQ(image.Picture().Height(), 0);
  EXPECT_EQ(image.Width(), 101) << "an empty picture leaves the control's size";
  EXPECT_EQ(image.Height(), 40);
}

// The old outline has to be erased while the start and end still hold its corners, before the
// press overwrites them.
TEST_F(ViewTest, NewPressRemovesTheCompleteOutlineWithoutTrace) {
  Drag(10, 5, 60, 30);
  commands.Image1MouseDown(TMouseButton::mbLeft, 70, 35);
  EXPECT_TRUE(PictureShowsScreen());
  EXPECT_TRUE(commands.Dragging);
  EXPECT_FALSE(SelectionComplete);
}

// Crop takes exactly the pixels inside the outline, whichever way the drag
// went; the outline itself is removed first.
TEST_F(ViewTest, CropInAnyDragDirectionGivesThePixelsInsideTheOutline) {
  struct Case {
    int x1, y1, x2, y2;
  };
  for (const Case& c :
       {Case{10, 5, 40, 25}, Case{40, 5, 10, 25}, Case{10, 25, 40, 5}, Case{40, 25, 10, 5}}) {
    SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2);
    // Crop replaces the picture, so each direction needs a fresh capture.
    commands.DeskTop1Click();
    Drag(c.x1, c.y1, c.x2, c.y2);
    commands.Crop1Click();
    const TBitmapImage& p = Picture();
    ASSERT_EQ(p.Width(), 30);
    ASSERT_EQ(p.Height(), 20);
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 30; ++x) ASSERT_EQ(PixelAt(p, x, y), PatternPixel(x + 10, y + 5));
    EXPECT_EQ(image.Width(), 30);
    EXPECT_EQ(image.Height(), 20);
    EXPECT_FALSE(SelectionComplete);
  }
}

TEST_F(ViewTest, CropResetsTheViewAndFillsWhatLiesOutsideThePictureWithBlack) {
  Drag(90, 30, 110, -5);  // the mouse left the control to the right and above
  commands.Crop1Click();
  const TBitmapImage& p = Picture();  // source (90,-5)-(110,30); the picture is 101x40
  ASSERT_EQ(p.Width(), 20);
  ASSERT_EQ(p.Height(), 35);
  // Row 4 is source row -1, just above the picture.
  EXPECT_EQ(PixelAt(p, 0, 4), 0u);
  // Column 11 is source column 101, one past the last column, 100.
  EXPECT_EQ(PixelAt(p, 11, 20), 0u);
  EXPECT_EQ(PixelAt(p, 0, 5), PatternPixel(90, 0));
  EXPECT_EQ(PixelAt(p, 10, 34), PatternPixel(100, 29));
  EXPECT_EQ(ZoomLevel, 0);
  EXPECT_TRUE(zoomIn.Enabled());
  EXPECT_TRUE(zoomOut.Enabled());
  EXPECT_TRUE(image.AutoSize());
  EXPECT_FALSE(image.Stretch());
}

// A complete selection and a drag still held: both show an outline, neither
// reaches the clipboard, and both stay as they were.
TEST_F(ViewTest, CopyTakesThePicturesOwnPixelsAndKeepsTheOutlineShown) {
  for (const bool released : {true, false}) {
    SCOPED_TRACE(released ? "complete selection" : "drag held");
    clipboard.contents.clear();
    commands.Image1MouseDown(TMouseButton::mbLeft, 10, 5);
    commands.Image1MouseMove(20, 15);
    if (released) commands.Image1MouseUp(TMouseButton::mbLeft, 20, 15);
    commands.CopyItemClick();
    ASSERT_EQ(clipboard.contents.size(), 1u);
    const TBitmapImage& copied = clipboard.contents.front();
    ASSERT_EQ(copied.Width(), 101);
    // Two corners and a top-edge point of the outline, then a point well outside it.
    for (const auto& [x, y] : {std::pair{10, 5}, {19, 14}, {15, 5}, {50, 30}})
      EXPECT_EQ(PixelAt(copied, x, y), PatternPixel(x, y)) << x << "," << y;
    EXPECT_EQ(SelectionComplete, released);
    EXPECT_EQ(commands.Dragging, !released);
    EXPECT_TRUE(OutlinePixelInverted(10, 5)) << "the outline stays shown";
    EXPECT_TRUE(OutlinePixelInverted(19, 14));
    // In the held case this release completes the selection, without which EraseSelection would
    // return and leave the outline; in the released case it does nothing.
    commands.Image1MouseUp(TMouseButton::mbLeft, 20, 15);
    commands.EraseSelection();
  }
}

class BeforeCaptureTest : public PictureCommandsTest {};

TEST_F(BeforeCaptureTest, CopyLeavesTheClipboardAndZoomChangesOnlyTheControlSize) {
  commands.CopyItemClick();
  EXPECT_TRUE(clipboard.contents.empty());
  commands.ToolButton6Click();
  EXPECT_EQ(image.Width(), 210);
  commands.ToolButton7Click();
  // Stepping back to level 0 switches to auto-size instead of halving, so the doubled width stays.
  EXPECT_EQ(image.Width(), 210) << "level 0 keeps the size when there is no picture";
  EXPECT_EQ(image.Picture().Width(), 0);
}

}  // namespace
}  // namespace kapto
