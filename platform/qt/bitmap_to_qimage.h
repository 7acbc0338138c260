// SPDX-License-Identifier: GPL-3.0-or-later
// Pixels of a bitmap image as a QImage, through its colour table or masks.
#pragma once

#include <QImage>

#include "platform/graphics/bitmap_image.h"

namespace kapto {

// `area` of `image` (inside it) as an opaque RGB32 QImage.
QImage ToQImage(const TBitmapImage& image, const TRect& area);

}  // namespace kapto
