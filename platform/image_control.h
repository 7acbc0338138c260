// SPDX-License-Identifier: GPL-3.0-or-later
// TImage: the picture control's state, Qt-free. It owns the picture, and its
// size follows the picture while AutoSize is on; with Stretch on the view
// scales the picture to the control's size. The widget that shows it (qt/)
// listens to OnChange and paints; it feeds mouse events to the handlers.
#pragma once

#include <functional>

#include "platform/graphics/picture.h"

namespace kapto {

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

class TImage {
 public:
  TImage();
  TImage(const TImage&) = delete;
  TImage& operator=(const TImage&) = delete;

  TPicture& Picture() { return picture_; }
  TCanvas& Canvas() { return picture_.Bitmap().Canvas(); }

  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value);
  bool Stretch() const { return stretch_; }
  void SetStretch(bool value);
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetWidth(int value);
  void SetHeight(int value);

  // Asks the view to repaint (the pixels changed in place).
  void Invalidate();

  // Runs when the size, the mode or the pixels change.
  std::function<void()> OnChange;

 private:
  void PictureChanged();
  TPicture picture_;
  bool autoSize_ = true;
  bool stretch_ = false;
  int width_ = 105;
  int height_ = 105;
};

}  // namespace kapto
