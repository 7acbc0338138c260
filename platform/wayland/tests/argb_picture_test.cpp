// SPDX-License-Identifier: GPL-3.0-or-later
// Compositor pictures in ARGB rows: the frame found among translucent
// pixels, and colours freed from a premultiplied alpha.
#include "platform/wayland/argb_picture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace kapto {
namespace {

struct BoundsCase {
  const char* name;
  TAlphaKind kind;
  std::vector<std::uint8_t> alphas;  // 4 x 3 pixels
  TRect expected;
};

TEST(ArgbPictureTest, OpaqueBoundsIsTheBoxOfTheOpaquePixels) {
  const BoundsCase cases[] = {
      {"shadow around a frame",
       TAlphaKind::Premultiplied,
       {9, 9, 9, 9, /**/ 9, 255, 255, 9, /**/ 9, 255, 255, 9},
       Rect(1, 1, 3, 3)},
      {"rounded corners inside the frame",
       TAlphaKind::Straight,
       {0, 128, 255, 128, /**/ 0, 255, 255, 255, /**/ 0, 0, 0, 0},
       Rect(1, 0, 4, 2)},
      {"nothing opaque: the whole picture",
       TAlphaKind::Premultiplied,
       {0, 1, 2, 3, /**/ 4, 5, 6, 7, /**/ 8, 9, 10, 254},
       Rect(0, 0, 4, 3)},
      {"no alpha: the whole picture",
       TAlphaKind::None,
       {0, 0, 0, 0, /**/ 0, 255, 0, 0, /**/ 0, 0, 0, 0},
       Rect(0, 0, 4, 3)},
  };
  for (const BoundsCase& c : cases) {
    std::vector<std::uint8_t> bytes(4 * 3 * 4);
    for (std::size_t i = 0; i < c.alphas.size(); ++i) bytes[i * 4 + 3] = c.alphas[i];
    EXPECT_EQ(OpaqueBounds({bytes.data(), 4, 3, 16, c.kind}), c.expected) << c.name;
  }
}

TEST(ArgbPictureTest, PremultipliedColoursAreDividedByTheirAlpha) {
  const struct {
    std::uint8_t in[4];   // blue, green, red, alpha
    std::uint8_t out[3];  // blue, green, red
  } cases[] = {
      {{10, 20, 30, 255}, {10, 20, 30}}, {{50, 100, 127, 128}, {100, 199, 253}},
      {{1, 0, 0, 3}, {85, 0, 0}},        {{9, 9, 9, 0}, {0, 0, 0}},
      {{200, 0, 0, 100}, {255, 0, 0}},  // out of range in the source: held at 255
  };
  for (const auto& c : cases) {
    const TBitmapImage picture =
        CopyArgb({c.in, 1, 1, 4, TAlphaKind::Premultiplied}, Rect(0, 0, 1, 1));
    EXPECT_EQ(std::vector<std::uint8_t>(picture.Row(0), picture.Row(0) + 3),
              std::vector<std::uint8_t>(c.out, c.out + 3))
        << int(c.in[3]);
  }
}

}  // namespace
}  // namespace kapto
