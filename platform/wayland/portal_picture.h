// SPDX-License-Identifier: GPL-3.0-or-later
// The picture file a desktop portal wrote for a screenshot: read at once
// and removed, so that no screenshot is left behind in the user's folders
// and none is ever taken for a later one.
#pragma once

#include <QString>
#include <optional>

#include "platform/graphics/bitmap_image.h"
#include "platform/graphics/types.h"

namespace kapto {

// Reads the file `uri` names (a file: URI) and removes it. With `area`,
// only that rectangle of the picture, which must lie inside it; without,
// the whole picture. The result is a TrueColor32 picture. Raises
// EPlatformError when the file cannot be read or does not cover `area`;
// a URI naming no local file is refused and left alone.
TBitmapImage TakePortalPicture(const QString& uri, const std::optional<TRect>& area);

}  // namespace kapto
