// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/image_control.h"

namespace kapto {

TImage::TImage() {
  picture_.OnChange = [this](TPicture&) { PictureChanged(); };
}

// An empty picture (0 wide or high) leaves the control at its size, so a crop
// to nothing shows nothing in a control of the former size.
void TImage::PictureChanged() {
  if (autoSize_ && picture_.Width() > 0 && picture_.Height() > 0) {
    width_ = picture_.Width();
    height_ = picture_.Height();
  }
  Invalidate();
}

void TImage::SetAutoSize(bool value) {
  autoSize_ = value;
  PictureChanged();
}

void TImage::SetStretch(bool value) {
  stretch_ = value;
  Invalidate();
}

void TImage::SetWidth(int value) {
  width_ = value;
  Invalidate();
}

void TImage::SetHeight(int value) {
  height_ = value;
  Invalidate();
}

void TImage::Invalidate() {
  if (OnChange) OnChange();
}

}  // namespace kapto
