// SPDX-License-Identifier: GPL-3.0-or-later
// Reading binary PPM (P6, 8 bits per channel) pictures for kapto-bench.
#pragma once

#include <memory>
#include <string>

#include "platform/graphics/bitmap.h"

namespace kapto::bench {

// The picture as a device-dependent bitmap in the layout of a 24-bit X
// screen (32 bits per pixel), as a screen capture gives it. Rows are read
// straight into the bitmap. Raises std::runtime_error for unreadable files.
std::unique_ptr<TBitmap> ReadPPMAsScreenBitmap(const std::string& path);

}  // namespace kapto::bench
