// SPDX-License-Identifier: GPL-3.0-or-later
// One picture of several screens laid out as the desktop lays them.
//
// Screens of the same scale keep their device pixels where the layout puts
// them. Where scales differ, the picture is made at the largest scale: each
// screen's place is its logical rectangle times that scale, and a screen of
// a smaller scale is enlarged by the largest whole factor that fits its
// place, nearest neighbour (a scale-1 screen beside a scale-2 one: every
// pixel becomes 2x2). A place the enlarged screen does not fill, as when
// scales do not divide (1 beside 1.5), and whatever lies between screens
// stays black.
#pragma once

#include <vector>

#include "platform/graphics/bitmap_image.h"
#include "platform/screen_grabber.h"

namespace kapto {

struct TScreenPicture {
  TScreenArea screen;
  TBitmapImage picture;  // the screen at its device pixels
};

// Where the screens go. Coordinates are the layout's device pixels when
// every screen has the same scale, else its logical pixels times `scale`.
struct TScreenPlaces {
  std::vector<TRect> places;  // one per screen, in the order given
  TRect whole;                // the box around them all: the composed picture
  double scale = 1;           // the largest scale
};
TScreenPlaces PlaceScreens(const std::vector<TScreenArea>& screens);

// `screens` with each layout replaced by where the screen lies in the
// composed picture (its top-left corner 0, 0).
std::vector<TScreenArea> ScreensInPicture(std::vector<TScreenArea> screens);

// The screens' pictures in one picture of the first picture's format (its
// top-left pixel is PlaceScreens' whole.left, whole.top). Raises
// EPlatformError when `screens` is empty or their formats differ.
TBitmapImage ComposeScreens(const std::vector<TScreenPicture>& screens);

// `area` of `picture`, both in the picture's own pixels, zero (black)
// outside it.
TBitmapImage CutArea(const TBitmapImage& picture, const TRect& area);

}  // namespace kapto
