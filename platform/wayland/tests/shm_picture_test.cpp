// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wayland/shm_picture.h"

#include <gtest/gtest.h>
#include <wayland-client-protocol.h>

#include <cstring>
#include <vector>

namespace kapto {
namespace {

// Checks that 2x2 shared-memory buffers in three 32-bit formats, one of them also stored bottom
// row first, come out as the same picture, and that two other formats are refused. Rows builds the
// padded buffer, PictureFromShm converts it, and At reads single pixels back as whole words, which
// on a little-endian host hold blue in the lowest byte and zero in the highest.
std::uint32_t At(const TBitmapImage& image, int x, int y) {
  std::uint32_t pixel;
  std::memcpy(&pixel, image.Row(y) + 4 * x, 4);
  return pixel;
}

// Two rows of two pixels, each row padded to 12 bytes: the words as the
// compositor wrote them.
std::vector<std::uint8_t> Rows(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  // The 0xEE filler stays in bytes 8 to 11 and 20 to 23, so a reader that took rows to be 8 bytes
  // apart would meet it at the bottom-left pixel.
  std::vector<std::uint8_t> bytes(24, 0xEE);
  std::memcpy(&bytes[0], &a, 4);
  std::memcpy(&bytes[4], &b, 4);
  std::memcpy(&bytes[12], &c, 4);
  std::memcpy(&bytes[16], &d, 4);
  return bytes;
}

TEST(ShmPictureTest, EveryLayoutBecomesTopDownBlueGreenRed) {
  struct TCase {
    const char* what;
    std::uint32_t format;
    bool yInverted;
    std::vector<std::uint8_t> rows;
    std::uint32_t topLeft, topRight, bottomLeft;
  } cases[] = {
      {"XRGB8888", WL_SHM_FORMAT_XRGB8888, false,
       Rows(0x00112233, 0x00445566, 0x00778899, 0x00AABBCC), 0x112233, 0x445566, 0x778899},
      {"ARGB8888: alpha dropped", WL_SHM_FORMAT_ARGB8888, false,
       Rows(0x80112233, 0xFF445566, 0x00778899, 0x12AABBCC), 0x112233, 0x445566, 0x778899},
      {"XBGR8888: red and blue change places", WL_SHM_FORMAT_XBGR8888, false,
       Rows(0xFF332211, 0x00665544, 0x00998877, 0x00CCBBAA), 0x112233, 0x445566, 0x778899},
      {"bottom row first", WL_SHM_FORMAT_XRGB8888, true,
       Rows(0x00778899, 0x00AABBCC, 0x00112233, 0x00445566), 0x112233, 0x445566, 0x778899},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(IsKnownShmFormat(c.format));
    // The 12 is the distance between rows: two pixels of 4 bytes and 4 of padding.
    const TBitmapImage picture = PictureFromShm({c.format, 2, 2, 12, c.yInverted}, c.rows.data());
    ASSERT_EQ(picture.Width(), 2);
    ASSERT_EQ(picture.Height(), 2);
    EXPECT_EQ(picture.Format(), TDeviceFormat::TrueColor32());
    EXPECT_EQ(At(picture, 0, 0), c.topLeft);
    EXPECT_EQ(At(picture, 1, 0), c.topRight);
    EXPECT_EQ(At(picture, 0, 1), c.bottomLeft);
  }
}

// XRGB2101010 also takes 32 bits a pixel, so the pixel size alone cannot decide what is known.
TEST(ShmPictureTest, OtherLayoutsAreNotRead) {
  EXPECT_FALSE(IsKnownShmFormat(WL_SHM_FORMAT_RGB565));
  EXPECT_FALSE(IsKnownShmFormat(WL_SHM_FORMAT_XRGB2101010));
}

}  // namespace
}  // namespace kapto
