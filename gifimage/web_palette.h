// SPDX-License-Identifier: GPL-3.0-or-later
// The web palette: 216 fixed colours, six levels per channel. Entry
// 36r + 6g + b is (51r, 51g, 51b) for levels r, g, b from 0 to 5.
#pragma once

#include <cstdint>

#include "platform/graphics/palette.h"

namespace kapto {

HPALETTE WebPalette();

// The level a channel value falls to: (v + 3) / 51, so 0..47 give level 0,
// 48..98 level 1, and 252..255 level 5. Not the nearest level, and files
// depend on exactly this.
constexpr int WebLevel(int value) {
  return (value + 3) / 51;
}

// The channel value of a level.
constexpr std::uint8_t WebLevelValue(int level) {
  return static_cast<std::uint8_t>(51 * level);
}

// The palette index of three levels.
constexpr std::uint8_t WebIndex(int redLevel, int greenLevel, int blueLevel) {
  return static_cast<std::uint8_t>(36 * redLevel + 6 * greenLevel + blueLevel);
}

}  // namespace kapto
