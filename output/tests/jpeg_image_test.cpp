// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/jpeg_image.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include <jerror.h>
#include <jpeglib.h>

#include "output/jpeg_error.h"
#include "output/tests/output_fixtures.h"
#include "platform/graphics/picture.h"

namespace kapto {
namespace {

using testing::Bytes;
using testing::MakeBitmap;
using testing::Pattern;
using testing::ReadFile;

// Checks the JPEG compressor from outside. Its bytes are compared with those of the cjpeg program,
// read back through libjpeg's decoder, or sent to a stream that stores only the first k bytes.
// Compressed gives the reference bytes for the assignment and short-write tests, and Decode turns
// a stream into plain fields and RGB pixels. The cjpeg comparison runs the program through the
// shell, so it must be installed where the shell finds it.
Bytes Compressed(const TBitmap& bitmap) {
  TMemoryStream out;
  CompressJPEG(&bitmap, out);
  return out.Data();
}

// What libjpeg's own decoder reads back from a stream.
struct TDecoded {
  int width = 0;
  int height = 0;
  int components = 0;
  J_COLOR_SPACE colorSpace = JCS_UNKNOWN;
  // Entries beyond the stream's component count stay 0.
  int samplingH[3] = {};
  int samplingV[3] = {};
  bool progressive = false;
  bool jfif = false;
  int jfifMajor = 0;
  int jfifMinor = 0;
  // JFIF has no density unit -1, so the initial value cannot pass for the expected 0.
  int densityUnit = -1;
  int xDensity = 0;
  int yDensity = 0;
  bool adobe = false;
  Bytes rgb;  // red first, top row first
};

// Needs a valid stream: the default handler from jpeg_std_error exits the process on a fatal error
// instead of returning here.
TDecoded Decode(const Bytes& data) {
  jpeg_decompress_struct cinfo{};
  jpeg_error_mgr error{};
  // Set before the decompressor is created, because creation can already report an error through
  // it.
  cinfo.err = jpeg_std_error(&error);
  jpeg_create_decompress(&cinfo);
  // libjpeg reads from this memory without copying it, so `data` has to outlive the decompressor.
  jpeg_mem_src(&cinfo, data.data(), static_cast<unsigned long>(data.size()));
  jpeg_read_header(&cinfo, TRUE);
  TDecoded d;
  d.width = static_cast<int>(cinfo.image_width);
  d.height = static_cast<int>(cinfo.image_height);
  d.components = cinfo.num_components;
  d.colorSpace = cinfo.jpeg_color_space;
  // The bound of 3 keeps a four-component stream from writing past the sampling arrays.
  for (int c = 0; c < 3 && c < cinfo.num_components; ++c) {
    d.samplingH[c] = cinfo.comp_info[c].h_samp_factor;
    d.samplingV[c] = cinfo.comp_info[c].v_samp_factor;
  }
  d.progressive = cinfo.progressive_mode;
  d.jfif = cinfo.saw_JFIF_marker;
  d.jfifMajor = cinfo.JFIF_major_version;
  d.jfifMinor = cinfo.JFIF_minor_version;
  d.densityUnit = cinfo.density_unit;
  d.xDensity = cinfo.X_density;
  d.yDensity = cinfo.Y_density;
  d.adobe = cinfo.saw_Adobe_marker;
  // Goes between jpeg_read_header, which sets a default, and jpeg_start_decompress, which fixes
  // the output format. The three bytes per pixel of the buffer below depend on it.
  cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);
  d.rgb.resize(static_cast<std::size_t>(d.width) * d.height * 3);
  // jpeg_read_scanlines advances output_scanline, which ends the loop and picks the next row: at
  // width 32, row 2 starts at byte 2 * 32 * 3 = 192.
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW row = d.rgb.data() + static_cast<std::size_t>(cinfo.output_scanline) * d.width * 3;
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return d;
}

struct TIdentityCase {
  const char* name;
  TPixelFormat format;
  int width;
  int height;
};

class JpegMatchesCjpeg : public testing::TempDirTest,
                         public ::testing::WithParamInterface<TIdentityCase> {};

// The same pixels through cjpeg with the settings the file promises give the
// same bytes, whatever depth the bitmap holds.
TEST_P(JpegMatchesCjpeg, ByteForByte) {
  const TIdentityCase& c = GetParam();
  TBitmap bitmap;
  MakeBitmap(bitmap, c.format, c.width, c.height, Pattern);
  TJPEGImage jpeg;
  jpeg.Assign(&bitmap);
  jpeg.SaveToFile(Path("ours.jpg"));

  testing::WritePPM(bitmap, dir_ / "in.ppm");
  // Quality, chroma sampling and DCT method each affect the bytes, so a compressor that departs
  // from one of them fails the comparison. The quotes keep a path with spaces in one argument.
  const std::string command = "cjpeg -quality 90 -sample 2x2 -dct int -outfile '" +
                              Path("peer.jpg") + "' '" + Path("in.ppm") + "'";
  // A missing or failing cjpeg stops the test here, before a peer file that was not written is
  // read.
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const Bytes ours = ReadFile(Path("ours.jpg"));
  // Rules out two empty results passing as equal.
  ASSERT_FALSE(ours.empty());
  EXPECT_EQ(ours, ReadFile(Path("peer.jpg")));
}

// With 2x2 sampling libjpeg codes blocks of 16x16 pixels, so most sizes test the padding at the
// edges: 37x23 is padded to 48x32, while 16x16 fills one block exactly.
INSTANTIATE_TEST_SUITE_P(Depths, JpegMatchesCjpeg,
                         ::testing::Values(TIdentityCase{"OnePixel", TPixelFormat::pf24bit, 1, 1},
                                           TIdentityCase{"Odd32", TPixelFormat::pf32bit, 37, 23},
                                           TIdentityCase{"Rgb555", TPixelFormat::pf15bit, 64, 17},
                                           TIdentityCase{"Rgb565", TPixelFormat::pf16bit, 16, 16},
                                           TIdentityCase{"Indexed8", TPixelFormat::pf8bit, 33, 9},
                                           // compresses to several 4096-byte buffers
                                           TIdentityCase{"Large24", TPixelFormat::pf24bit, 301,
                                                         203}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(JpegImage, IsBaselineJfifYCbCrWithTheStatedMarkers) {
  TBitmap grey;
  MakeBitmap(grey, TPixelFormat::pf32bit, 20, 10, [](int, int) { return 0x808080u; });
  const Bytes data = Compressed(grey);
  const TDecoded d = Decode(data);
  EXPECT_EQ(d.width, 20);
  EXPECT_EQ(d.height, 10);
  EXPECT_EQ(d.components, 3);  // grey pictures stay three-component
  EXPECT_EQ(d.colorSpace, JCS_YCbCr);
  EXPECT_EQ(d.samplingH[0], 2);
  EXPECT_EQ(d.samplingV[0], 2);
  for (int c = 1; c < 3; ++c) {
    EXPECT_EQ(d.samplingH[c], 1);
    EXPECT_EQ(d.samplingV[c], 1);
  }
  EXPECT_FALSE(d.progressive);
  EXPECT_TRUE(d.jfif);
  EXPECT_EQ(d.jfifMajor, 1);
  EXPECT_EQ(d.jfifMinor, 1);
  // Unit 0 with densities 1 and 1 states only square pixels, no physical size.
  EXPECT_EQ(d.densityUnit, 0);
  EXPECT_EQ(d.xDensity, 1);
  EXPECT_EQ(d.yDensity, 1);
  EXPECT_FALSE(d.adobe);
  // SOI, APP0 first; the frame is SOF0 (baseline), and the stream ends in EOI.
  ASSERT_GT(data.size(), 4u);
  EXPECT_EQ(data[0], 0xFF);
  EXPECT_EQ(data[1], 0xD8);
  EXPECT_EQ(data[2], 0xFF);
  EXPECT_EQ(data[3], 0xE0);
  EXPECT_EQ(data[data.size() - 2], 0xFF);
  EXPECT_EQ(data[data.size() - 1], 0xD9);
  bool sof0 = false;
  // In the compressed data a 0xFF byte is followed by 0x00, so the pair found there cannot be
  // picture content.
  for (std::size_t i = 0; i + 1 < data.size(); ++i) sof0 |= data[i] == 0xFF && data[i + 1] == 0xC0;
  EXPECT_TRUE(sof0);
}

// Blue-first rows are handed over as they are: red stays red.
TEST(JpegImage, KeepsRedAndBlueApart) {
  TBitmap bitmap;
  MakeBitmap(bitmap, TPixelFormat::pf24bit, 32, 16,
             [](int x, int) { return testing::RedOnBlue(x, 32); });
  const TDecoded d = Decode(Compressed(bitmap));
  // Pixel (4, 8) of the 32-wide picture has its red at byte (8 * 32 + 4) * 3 = 780.
  const auto at = [&](int x, int y, int channel) {
    return static_cast<int>(d.rgb[(static_cast<std::size_t>(y) * d.width + x) * 3 + channel]);
  };
  // The columns lie near the two sides, away from the change of colour, where halved chroma would
  // mix red and blue. The tolerance of 8 allows for lossy coding.
  EXPECT_NEAR(at(4, 8, 0), 255, 8);
  EXPECT_NEAR(at(4, 8, 2), 0, 8);
  EXPECT_NEAR(at(27, 8, 0), 0, 8);
  EXPECT_NEAR(at(27, 8, 2), 255, 8);
}

TEST(JpegImage, AssigningABitmapDropsTheEarlierStream) {
  TBitmap first;
  TBitmap second;
  MakeBitmap(first, TPixelFormat::pf24bit, 8, 8, [](int, int) { return 0xFF0000u; });
  MakeBitmap(second, TPixelFormat::pf24bit, 8, 8, [](int, int) { return 0x00FF00u; });
  TJPEGImage jpeg;
  jpeg.Assign(&first);
  TMemoryStream before;
  // Saving before the second Assign gives the object a finished stream, which would turn up again
  // in `after` if it were kept.
  jpeg.SaveToStream(before);
  jpeg.Assign(&second);
  TMemoryStream after;
  jpeg.SaveToStream(after);
  EXPECT_EQ(before.Data(), Compressed(first));
  EXPECT_EQ(after.Data(), Compressed(second));
}

TEST(JpegImage, AssigningNothingFailsAndOnlyBitmapsAreTaken) {
  TJPEGImage jpeg;
  try {
    jpeg.Assign(nullptr);
    FAIL() << "no error";
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "Cannot assign a nil to a TJPEGImage");
  }
  // A real object that is not a bitmap, so the refusal does not rest on the null check.
  TPicture picture;
  EXPECT_THROW(jpeg.Assign(&picture), EConvertError);
}

class JpegFiles : public testing::TempDirTest {};

// A bitmap without pixels, or none, gives an empty stream and no error.
TEST_F(JpegFiles, NoPixelsGiveAnEmptyFile) {
  // Either side being 0 is enough, so each is also tried alone.
  for (auto [width, height] : {std::pair{0, 0}, std::pair{5, 0}, std::pair{0, 5}}) {
    TBitmap bitmap;
    bitmap.SetPixelFormat(TPixelFormat::pf24bit);
    bitmap.SetSize(width, height);
    TJPEGImage jpeg;
    jpeg.Assign(&bitmap);
    // Removes the file of the previous round, so that its existence below proves this save created
    // it.
    std::filesystem::remove(Path("empty.jpg"));
    jpeg.SaveToFile(Path("empty.jpg"));
    ASSERT_TRUE(std::filesystem::exists(Path("empty.jpg")));
    EXPECT_EQ(std::filesystem::file_size(Path("empty.jpg")), 0u) << width << "x" << height;
  }
  TMemoryStream out;
  // An object that was never assigned a bitmap saves without an error too.
  TJPEGImage().SaveToStream(out);
  EXPECT_EQ(out.Size(), 0);
}

TEST_F(JpegFiles, AFileThatCannotBeCreatedFails) {
  TBitmap bitmap;
  MakeBitmap(bitmap, TPixelFormat::pf24bit, 2, 2, Pattern);
  TJPEGImage jpeg;
  jpeg.Assign(&bitmap);
  const std::string path = Path("missing/x.jpg");
  try {
    jpeg.SaveToFile(path);
    FAIL() << "no error";
  } catch (const EFCreateError& e) {
    EXPECT_EQ(std::string(e.what()),
              "Cannot create file " + path + "\n" + path + ": No such file or directory");
  }
}

// A destination that stores fewer bytes than given, at any point of the
// stream, ends the compression with libjpeg's write error; the destination
// keeps what it stored.
TEST(JpegShortWrites, InTheCompressorsDestination) {
  TBitmap bitmap;
  MakeBitmap(bitmap, TPixelFormat::pf24bit, 301, 203, Pattern);
  const Bytes whole = Compressed(bitmap);
  // The stream must span more than two buffers, so that the limits around JPEGBufferSize fall
  // inside it and not at its end.
  ASSERT_GT(whole.size(), 2 * JPEGBufferSize);
  // The limits cover a first write that stores nothing, both sides of a buffer edge, and a loss of
  // only the last byte, which shows up in the final flush.
  for (std::size_t k : {std::size_t{0}, std::size_t{1}, JPEGBufferSize - 1, JPEGBufferSize,
                        JPEGBufferSize + 1, whole.size() - 1}) {
    testing::TFailingStream sink(k);
    try {
      CompressJPEG(&bitmap, sink);
      ADD_FAILURE() << "no error at byte " << k;
    } catch (const EJPEG& e) {
      EXPECT_EQ(e.MessageCode(), JERR_FILE_WRITE);
      EXPECT_EQ(std::string(e.what()), "JPEG error #" + std::to_string(JERR_FILE_WRITE));
    }
    // Exactly the first k bytes arrive: nothing is repeated, skipped or written after the failure.
    EXPECT_EQ(sink.data, Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(k)));
  }
}

// The save writes the finished stream in one write, which must store it all.
TEST(JpegShortWrites, InTheFinalWrite) {
  TBitmap bitmap;
  MakeBitmap(bitmap, TPixelFormat::pf24bit, 40, 30, Pattern);
  const Bytes whole = Compressed(bitmap);
  for (std::size_t k : {std::size_t{0}, std::size_t{2}, whole.size() - 1}) {
    TJPEGImage jpeg;
    jpeg.Assign(&bitmap);
    testing::TFailingStream sink(k);
    try {
      // Compression has already finished in memory, so the failure is the stream's EStreamError
      // and not EJPEG as in the test above.
      jpeg.SaveToStream(sink);
      ADD_FAILURE() << "no error at byte " << k;
    } catch (const EStreamError& e) {
      EXPECT_STREQ(e.what(), "Stream write error");
    }
    EXPECT_EQ(sink.data, Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(k)));
  }
}

// libjpeg's own fatal errors come back as EJPEG with its message code.
TEST(JpegImage, ALibjpegFailureRaisesItsMessageCode) {
  TBitmap wide;
  // One pixel over libjpeg's limit on a side; a single row keeps the bitmap small.
  MakeBitmap(wide, TPixelFormat::pf24bit, JPEG_MAX_DIMENSION + 1, 1, Pattern);
  TMemoryStream out;
  try {
    CompressJPEG(&wide, out);
    FAIL() << "no error";
  } catch (const EJPEG& e) {
    EXPECT_EQ(e.MessageCode(), JERR_IMAGE_TOO_BIG);
    EXPECT_EQ(std::string(e.what()), "JPEG error #" + std::to_string(JERR_IMAGE_TOO_BIG));
  }
  // The compressor is whole again afterwards.
  TBitmap small;
  // A valid picture straight after the failure shows that the error left no state behind that
  // stops the next compression.
  MakeBitmap(small, TPixelFormat::pf24bit, 3, 3, Pattern);
  EXPECT_FALSE(Compressed(small).empty());
}

}  // namespace
}  // namespace kapto
