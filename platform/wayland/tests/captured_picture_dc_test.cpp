// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wayland/captured_picture_dc.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/graphics/errors.h"

namespace kapto {
namespace {

// Checks a drawing context that holds one captured picture: a read of the whole moves it out, a
// read of a part copies, and drawing raises an error. The pictures carry column + 1 in the red
// byte and row + 1 in the blue one, so a value read back tells which pixel it came from and is
// never the black of an outside area.
TBitmapImage Numbered(int width, int height) {
  TBitmapImage image(width, height, TDeviceFormat::TrueColor32(), TBitmapHandleType::bmDDB);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const std::uint32_t pixel =
          0x010000u * static_cast<std::uint32_t>(x + 1) + static_cast<std::uint32_t>(y + 1);
      std::memcpy(image.Row(y) + 4 * x, &pixel, 4);
    }
  return image;
}

std::uint32_t At(const TBitmapImage& image, int x, int y) {
  std::uint32_t pixel;
  std::memcpy(&pixel, image.Row(y) + 4 * x, 4);
  return pixel;
}

TEST(CapturedPictureDCTest, ReadingTheWholeHandsThePictureOverWithoutACopy) {
  TBitmapImage picture = Numbered(4, 3);
  const std::uint8_t* pixels = picture.Row(0);
  TCapturedPictureDC dc(std::move(picture));
  EXPECT_EQ(dc.Width(), 4);
  EXPECT_EQ(dc.Height(), 3);
  const TBitmapImage whole = dc.ReadArea(Rect(0, 0, 4, 3));
  // The same address shows that the buffer itself was handed over; the context has nothing left
  // for the next read.
  EXPECT_EQ(whole.Row(0), pixels);
  EXPECT_THROW(dc.ReadArea(Rect(0, 0, 1, 1)), EPlatformError);
}

TEST(CapturedPictureDCTest, PartsAreCopiedAndWhatLiesOutsideReadsBlack) {
  TCapturedPictureDC dc(Numbered(4, 3));
  // Columns 2 to 5 are asked for and the picture ends at 3, so the right half of the part is
  // black.
  const TBitmapImage part = dc.ReadArea(Rect(2, 1, 6, 3));
  ASSERT_EQ(part.Width(), 4);
  ASSERT_EQ(part.Height(), 2);
  EXPECT_EQ(At(part, 0, 0), 0x030002u);
  EXPECT_EQ(At(part, 1, 1), 0x040003u);
  EXPECT_EQ(At(part, 2, 0), 0u);
  EXPECT_EQ(At(part, 3, 1), 0u);
  const TBitmapImage before = dc.ReadArea(Rect(-1, -1, 1, 1));
  EXPECT_EQ(At(before, 0, 0), 0u);
  EXPECT_EQ(At(before, 1, 1), 0x010001u);
}

TEST(CapturedPictureDCTest, TheScreenCannotBeDrawnOn) {
  TCapturedPictureDC dc(Numbered(2, 2));
  EXPECT_THROW(dc.DrawImage(Rect(0, 0, 1, 1), Numbered(1, 1), Rect(0, 0, 1, 1)), EPlatformError);
}

}  // namespace
}  // namespace kapto
