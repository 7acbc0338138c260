// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the desktop portal's screenshot file: the reader answers a
// picture of the size the header gave, nothing, or an EPlatformError, and
// never reads or writes outside what it holds (the sanitizers watch).
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/graphics/errors.h"
#include "platform/wayland/true_color_png.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const std::optional<kapto::TBitmapImage> picture =
        kapto::DecodeTrueColorPng(std::span(data, size));
    if (picture && (picture->Width() <= 0 || picture->Height() <= 0)) std::abort();
  } catch (const kapto::EPlatformError&) {
  }
  return 0;
}
