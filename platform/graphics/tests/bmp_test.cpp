// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/graphics/bmp_format.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/dib.h"
#include "platform/graphics/errors.h"
#include "platform/graphics/picture.h"
#include "platform/graphics/tests/fixtures.h"

namespace kapto {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Checks the BMP writer and reader, and the saving of pictures to files, against exact bytes and
// messages. Bitmaps are saved into a memory stream and compared with a file spelled out by hand,
// or rewound and loaded again. Other tests damage single bytes of a good file, cut it short, or
// write to a sink that stops after a set number of bytes. The file tests work in a directory of
// their own that is removed afterwards.
Bytes Save(TBitmap& bitmap) {
  TMemoryStream stream;
  bitmap.SaveToStream(stream);
  return stream.Data();
}

// Reads four bytes, lowest first: 3A 04 00 00 gives 0x43A, or 1082. The top byte is widened to
// unsigned before the shift, since 128 or more shifted by 24 doesn't fit an int. The caller must
// make sure that at + 3 is inside the vector.
std::uint32_t U32(const Bytes& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) |
         (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

// A 3x2 (or 3x1) red-on-blue bitmap made on `screen`.
void RedOnBlue(testing::TTestScreen& screen, TBitmap& bitmap, int height) {
  // The screen is installed just for this function; the bitmap keeps the layout it took from it
  // after the return.
  TScreenInstaller installed(screen);
  bitmap.SetSize(3, height);
  testing::Fill(bitmap.MutableImage(), [](int x, int) { return testing::RedOnBlue(x, 3); });
}

TEST(BmpGolden, TwentyFourBits) {
  TBitmap bitmap;
  bitmap.SetPixelFormat(TPixelFormat::pf24bit);
  bitmap.SetSize(3, 2);
  testing::Fill(bitmap.MutableImage(), [](int x, int y) {
    return y == 0 ? testing::RedOnBlue(x, 3) : 0x00FF00u;  // green bottom row
  });
  // Three 24-bit pixels take 9 bytes, padded to 12; two rows make 24, and with 54 bytes of headers
  // the file is 78 long.
  const Bytes expected = {
      'B', 'M', 78,  0,   0,   0, 0,   0,   0, 0, 54, 0, 0, 0,                     // file header
      40,  0,   0,   0,   3,   0, 0,   0,   2, 0, 0,  0, 1, 0, 24, 0, 0, 0, 0, 0,  // info header
      24,  0,   0,   0,   0,   0, 0,   0,   0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0, 0,
      0,   255, 0,   0,   255, 0, 0,   255, 0, 0, 0,  0,   // bottom row first
      0,   0,   255, 255, 0,   0, 255, 0,   0, 0, 0,  0};  // red, blue, blue, pad
  EXPECT_EQ(Save(bitmap), expected);
}

TEST(BmpGolden, ThirtyTwoBitScreen) {
  testing::TTestScreen screen(TDeviceFormat::TrueColor32(), 1, 1);
  TBitmap bitmap;
  RedOnBlue(screen, bitmap, 1);
  // One row of three 4-byte pixels: 12 bytes after the headers, 66 in all. No padding is needed at
  // 32 bits, and the fourth byte of each pixel is 0.
  const Bytes expected = {'B', 'M', 66, 0, 0, 0,   0, 0,   0, 0, 54, 0,   0, 0, 40, 0, 0,
                          0,   3,   0,  0, 0, 1,   0, 0,   0, 1, 0,  32,  0, 0, 0,  0, 0,
                          12,  0,   0,  0, 0, 0,   0, 0,   0, 0, 0,  0,   0, 0, 0,  0, 0,
                          0,   0,   0,  0, 0, 255, 0, 255, 0, 0, 0,  255, 0, 0, 0};
  EXPECT_EQ(Save(bitmap), expected);
}

TEST(BmpGolden, SixteenBitScreensAreWrittenAs555) {
  for (const TDeviceFormat& format : {TDeviceFormat::Rgb565(), TDeviceFormat::Rgb555()}) {
    testing::TTestScreen screen(format, 1, 1);
    TBitmap bitmap;
    RedOnBlue(screen, bitmap, 1);
    // Red is 0x7C00 and blue 0x001F, low byte first. Even the 565 screen must give these bytes, as
    // its own red would be 0xF800. The 6 bytes of pixels are padded to 8, for a file of 62.
    const Bytes expected = {'B', 'M', 62, 0, 0, 0, 0,    0,    0,    0,    54,   0,    0,  0, 40, 0,
                            0,   0,   3,  0, 0, 0, 1,    0,    0,    0,    1,    0,    16, 0, 0,  0,
                            0,   0,   8,  0, 0, 0, 0,    0,    0,    0,    0,    0,    0,  0, 0,  0,
                            0,   0,   0,  0, 0, 0, 0x00, 0x7C, 0x1F, 0x00, 0x1F, 0x00, 0,  0};
    EXPECT_EQ(Save(bitmap), expected) << format.depth;
    EXPECT_EQ(bitmap.PixelFormat(), TPixelFormat::pfDevice);  // saving changes nothing
  }
}

TEST(BmpGolden, EightBitScreenWithTheFullColourTable) {
  std::vector<TPaletteEntry> map(256);
  // Pure red and pure blue sit at indexes 1 and 2, so the red, blue, blue row is expected as the
  // indexes 1, 2, 2.
  map[1] = {255, 0, 0, 0};
  map[2] = {0, 0, 255, 0};
  map[255] = {1, 2, 3, 0};
  testing::TTestScreen screen(TDeviceFormat::Palette8(map), 1, 1);
  TBitmap bitmap;
  RedOnBlue(screen, bitmap, 1);
  const Bytes file = Save(bitmap);
  // 54 bytes of headers, 256 entries of 4 bytes and one padded row of 4 make 1082. The checks
  // below index into the file, so a wrong size has to end the test here.
  ASSERT_EQ(file.size(), 1082u);
  EXPECT_EQ(U32(file, 2), 1082u);   // bfSize
  EXPECT_EQ(U32(file, 10), 1078u);  // bfOffBits
  EXPECT_EQ(file[28], 8);           // biBitCount
  EXPECT_EQ(U32(file, 34), 4u);     // biSizeImage
  EXPECT_EQ(U32(file, 46), 256u);   // biClrUsed
  EXPECT_EQ(U32(file, 50), 0u);     // biClrImportant
  // Entries 1 and 2 of the table, each stored as blue, green, red and a zero.
  EXPECT_EQ(Bytes(file.begin() + 54 + 4, file.begin() + 54 + 12),
            (Bytes{0, 0, 255, 0, 255, 0, 0, 0}));
  EXPECT_EQ(Bytes(file.begin() + 54 + 1020, file.begin() + 1078), (Bytes{3, 2, 1, 0}));
  EXPECT_EQ(Bytes(file.begin() + 1078, file.end()), (Bytes{1, 2, 2, 0}));
}

TEST(Bmp, ReadsBackWhatItWrote) {
  for (TPixelFormat format :
       {TPixelFormat::pf1bit, TPixelFormat::pf4bit, TPixelFormat::pf8bit, TPixelFormat::pf15bit,
        TPixelFormat::pf24bit, TPixelFormat::pf32bit}) {
    TBitmap bitmap;
    bitmap.SetPixelFormat(TPixelFormat::pf24bit);
    bitmap.SetSize(5, 3);
    // A black and white chequerboard, since even the 1-bit format can hold both colours exactly.
    testing::Fill(bitmap.MutableImage(), [](int x, int y) { return (x + y) % 2 ? 0xFFFFFFu : 0u; });
    bitmap.SetPixelFormat(format);
    TMemoryStream stream;
    bitmap.SaveToStream(stream);
    // Saving leaves the position at the end, so loading has to start with a rewind.
    stream.SetPosition(0);
    TBitmap loaded;
    loaded.LoadFromStream(stream);
    EXPECT_EQ(loaded.PixelFormat(), format);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 5; ++x)
        EXPECT_EQ(testing::PixelRgb(loaded.Image(), x, y), (x + y) % 2 ? 0xFFFFFFu : 0u);
  }
}

TEST(Bmp, RejectsDamagedFiles) {
  TBitmap bitmap;
  bitmap.SetPixelFormat(TPixelFormat::pf24bit);
  bitmap.SetSize(4, 4);
  const Bytes good = Save(bitmap);
  struct Damage {
    std::size_t at;
    std::uint8_t value;
  };
  // Each case spoils one byte: the signature, the bit count (7), the compression (1 on a 24-bit
  // image), the width made 0, and the width's top byte, which makes it 0x7F000004.
  for (Damage d : {Damage{0, 'X'}, Damage{28, 7}, Damage{30, 1}, Damage{18, 0}, Damage{21, 0x7F}}) {
    Bytes bad = good;
    bad[d.at] = d.value;
    TMemoryStream stream;
    stream.WriteBuffer(bad.data(), bad.size());
    stream.SetPosition(0);
    TBitmap loaded;
    EXPECT_THROW(loaded.LoadFromStream(stream), EInvalidGraphic) << d.at;
  }
  // Bit-field masks that are not one run of bits inside the pixel.
  for (std::uint32_t red : {0xFFFFFFFFu, 0x00FF00F0u, 0u}) {
    TBitmapInfoHeader info;
    info.biWidth = 1;
    info.biHeight = 1;
    info.biBitCount = 32;
    info.biCompression = BI_BITFIELDS;
    TBitmapFileHeader file;
    // The masks follow the two headers, so the pixels start at byte 66. This relies on the structs
    // written below being exactly 14 and 40 bytes long.
    file.bfOffBits = 14 + 40 + 12;
    const std::uint32_t masks[3] = {red, 0xFF00, 0xFF};
    TMemoryStream stream;
    stream.WriteBuffer(&file, sizeof file);
    stream.WriteBuffer(&info, sizeof info);
    stream.WriteBuffer(masks, sizeof masks);
    // The one pixel the header promises, so that the file isn't refused merely for being too
    // short.
    stream.WriteBuffer("\x01\x02\x03\x04", 4);
    stream.SetPosition(0);
    TBitmap loaded;
    EXPECT_THROW(loaded.LoadFromStream(stream), EInvalidGraphic) << std::hex << red;
  }
  TMemoryStream truncated;
  // Rows of four 24-bit pixels need no padding, so the missing byte belongs to a pixel.
  truncated.WriteBuffer(good.data(), good.size() - 1);
  truncated.SetPosition(0);
  EXPECT_THROW(bitmap.LoadFromStream(truncated), EInvalidGraphic);
}

TEST(BmpWrite, AShortWriteAtAnyByteRaisesAndKeepsWhatWasWritten) {
  TBitmap bitmap;
  bitmap.SetPixelFormat(TPixelFormat::pf8bit);
  bitmap.SetSize(3, 2);
  const Bytes whole = Save(bitmap);
  // The limits lie at the edges of the file's parts: 13 and 14 around the end of the file header,
  // 53 and 54 around that of the info header, and 1077 one short of where a table of 256 colours
  // ends.
  for (std::size_t k : {std::size_t{0}, std::size_t{1}, std::size_t{13}, std::size_t{14},
                        std::size_t{53}, std::size_t{54}, std::size_t{1077}, whole.size() - 1}) {
    testing::TFailingStream sink(k);
    try {
      bitmap.SaveToStream(sink);
      ADD_FAILURE() << "no error at byte " << k;
    } catch (const EStreamError& e) {
      // The sink was given no error number, so no reason follows the first line.
      EXPECT_STREQ(e.what(), "Stream write error");
    }
    // What got through must be exactly the first k bytes, with nothing skipped or repeated.
    EXPECT_EQ(sink.data, Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(k)));
  }
}

class TempDir : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep tests that run at the same time out of each other's
    // files.
    dir_ = std::filesystem::temp_directory_path() /
           ("kapto-bmp-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
};

using PictureFile = TempDir;

TEST_F(PictureFile, NoGraphicNoFileEmptyBitmapZeroBytes) {
  TPicture picture;
  // Without a graphic, saving does nothing and raises nothing, unlike the empty bitmap below,
  // which does leave a file.
  picture.SaveToFile((dir_ / "none.bmp").string());
  EXPECT_FALSE(std::filesystem::exists(dir_ / "none.bmp"));

  picture.Bitmap();  // an empty picture now holds an empty bitmap
  ASSERT_NE(picture.Graphic(), nullptr);
  EXPECT_TRUE(picture.Graphic()->Empty());
  picture.SaveToFile((dir_ / "empty.bmp").string());
  ASSERT_TRUE(std::filesystem::exists(dir_ / "empty.bmp"));
  EXPECT_EQ(std::filesystem::file_size(dir_ / "empty.bmp"), 0u);
}

TEST_F(PictureFile, ErrorsNameTheFileAndKeepWhatWasWritten) {
  TPicture picture;
  picture.Bitmap().SetSize(2, 2);
  try {
    picture.SaveToFile("/no/such/dir/x.bmp");
    FAIL();
  } catch (const EFCreateError& e) {
    EXPECT_STREQ(e.what(),
                 "Cannot create file /no/such/dir/x.bmp\n"
                 "/no/such/dir/x.bmp: No such file or directory");
  }
  // Makes the expanded form of the relative path below predictable.
  std::filesystem::current_path(dir_);
  try {
    // Neither directory exists. The message must show the path with "sub/.." already taken out,
    // while the failure itself comes from "missing".
    picture.SaveToFile("sub/../missing/y.bmp");
    FAIL();
  } catch (const EFCreateError& e) {
    const std::string path = (dir_ / "missing/y.bmp").string();
    EXPECT_EQ(e.what(), "Cannot create file " + path + "\n" + path + ": No such file or directory");
  }
  // A full disk: the device takes nothing, and the system says why.
  if (std::filesystem::exists("/dev/full")) {
    try {
      picture.SaveToFile("/dev/full");
      // Reached only when no error was raised.
      FAIL();
    } catch (const EStreamError& e) {
      EXPECT_STREQ(e.what(), "Stream write error\n/dev/full: No space left on device");
    }
  }
}

TEST(PictureAssign, TakesACopyThatSharesPixelsAndNoneEmptiesIt) {
  TBitmap bitmap;
  bitmap.SetSize(4, 3);
  TPicture picture;
  int changes = 0;
  picture.OnChange = [&](TPicture&) { ++changes; };
  picture.Assign(&bitmap);
  EXPECT_EQ(picture.Width(), 4);
  EXPECT_EQ(picture.Bitmap().Handle(), bitmap.Handle());
  picture.Bitmap().SetSize(5, 5);
  EXPECT_EQ(bitmap.Width(), 4);
  // At least one notice for the assignment and one for the resize; a lower bound, so further
  // notices are allowed.
  EXPECT_GE(changes, 2);
  picture.Assign(nullptr);
  EXPECT_EQ(picture.Graphic(), nullptr);
}

}  // namespace
}  // namespace kapto
