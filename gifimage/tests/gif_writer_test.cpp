// SPDX-License-Identifier: GPL-3.0-or-later
// The file layout: header, screen descriptor, tables, images and trailer.
#include <gtest/gtest.h>

#include "gif_test_support.h"
#include "gifimage/gif_exception.h"
#include "gifimage/gif_extension.h"

namespace kapto::test {
namespace {

// Saves small documents and checks the bytes at fixed offsets. The header takes 6 bytes and the
// screen descriptor 7, so without a global table or extension the image descriptor starts at 13,
// its flags are at 22 and the local table starts at 23; a 2-entry global table moves the image to
// 19. Other cases make the save fail and check how much had already reached the stream.
TEST(GIFFile, TwoByTwoImageIsTheKnown36Bytes) {
  auto document = MakeDocument(2, 2, {clBlack, clWhite}, {0, 1, 1, 0});
  const Bytes expected = {0x47, 0x49, 0x46, 0x38, 0x37, 0x61,                    // GIF87a
                          0x02, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00,              // screen
                          0x2C, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x02, 0x00,  // descriptor
                          0x80, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF,              // table
                          0x02, 0x03, 0x44, 0x02, 0x05, 0x00,                    // data
                          0x3B};
  EXPECT_EQ(SaveToBytes(*document), expected);
  // Saving must leave the document as it was, with no state carried into the next save.
  EXPECT_EQ(SaveToBytes(*document), expected) << "a second save differs";
}

TEST(GIFFile, OnlyAnEmptyImageGivesFourteenBytes) {
  TGIFImage document;
  document.Add(std::make_unique<TGIFSubImage>(&document));
  document.Header().ScreenDescriptor().ScreenWidth = 0x0203;
  document.Header().ScreenDescriptor().ScreenHeight = 0x0405;
  // An image without size adds no bytes, leaving 6 + 7 + 1. The screen size is stored low byte
  // first, and the top bit of 0x77 is clear because there is no global table.
  const Bytes expected = {'G', 'I', 'F', '8', '7', 'a', 0x03, 0x02, 0x05, 0x04, 0x77, 0, 0, 0x3B};
  EXPECT_EQ(SaveToBytes(document), expected);
}

TEST(GIFFile, DocumentWithoutImagesWritesNothing) {
  TGIFImage document;
  TMemoryStream stream;
  try {
    document.SaveToStream(stream);
    FAIL() << "no exception";
  } catch (const GIFException& e) {
    EXPECT_STREQ(e.what(), "Unsupported GIF version");
  }
  // The failure has to come before the first write, so not even the signature is in the stream.
  EXPECT_EQ(stream.Size(), 0);
}

TEST(GIFFile, ColourTablesArePaddedToAPowerOfTwo) {
  struct Case {
    int colors;
    int tableEntries;
    std::uint8_t sizeBits;
  };
  // A table holds 2^(sizeBits + 1) entries: 3 colours need 4 entries and bits 1, while 129 already
  // need 256 and bits 7.
  for (const Case c : {Case{1, 2, 0}, Case{3, 4, 1}, Case{129, 256, 7}, Case{216, 256, 7}}) {
    std::vector<TColor> colors;
    for (int i = 0; i < c.colors; ++i)
      colors.push_back(RGB(1, 2, static_cast<std::uint8_t>(i + 1)));
    auto document = MakeDocument(1, 1, colors, {0});
    const Bytes file = SaveToBytes(*document);
    EXPECT_EQ(file[10], (c.sizeBits << 4) | c.sizeBits) << c.colors;
    EXPECT_EQ(file[22], 0x80 | c.sizeBits) << c.colors;
    const std::size_t table = 23;
    const std::size_t last = table + 3 * static_cast<std::size_t>(c.colors);
    EXPECT_EQ(file[last - 1], c.colors) << "last real entry";
    for (std::size_t i = last; i < table + 3 * static_cast<std::size_t>(c.tableEntries); ++i) {
      EXPECT_EQ(file[i], 0) << c.colors << " filler byte " << i;
    }
    // The byte after the table opens the image data. Its value is sizeBits + 1 but not below 2: 1
    // colour gives 2, 129 give 8.
    EXPECT_EQ(file[table + 3 * static_cast<std::size_t>(c.tableEntries)],
              c.sizeBits < 1 ? 2 : c.sizeBits + 1)
        << "minimum code size";
  }
}

TEST(GIFFile, SortedMapOrExtensionMakesVersion89a) {
  auto sorted = MakeDocument(1, 1, {clBlack, clWhite}, {0});
  sorted->Images().SubImages(0)->ColorMap().SetSorted(true);
  Bytes file = SaveToBytes(*sorted);
  EXPECT_EQ(std::string(file.begin(), file.begin() + 6), "GIF89a");
  EXPECT_EQ(file[22], 0x80 | 0x20);

  auto extended = MakeDocument(1, 1, {clBlack, clWhite}, {0});
  TGIFSubImage& image = *extended->Images().SubImages(0);
  auto comment = std::make_unique<TGIFCommentExtension>(&image);
  comment->Text = "hi";
  image.ExtensionList().Add(std::move(comment));
  file = SaveToBytes(*extended);
  EXPECT_EQ(std::string(file.begin(), file.begin() + 6), "GIF89a");
  // The comment stands between the screen descriptor and the image: introducer, label, length,
  // text, terminator, then the 0x2C that starts the image descriptor.
  const Bytes extension = {0x21, 0xFE, 2, 'h', 'i', 0, 0x2C};
  EXPECT_EQ(Bytes(file.begin() + 13, file.begin() + 20), extension);
}

TEST(GIFFile, InterlaceFlagIsKeptAndEmptyMapLeavesSizeBitsZero) {
  auto document = MakeDocument(2, 2, {clBlack, clWhite}, {0, 1, 1, 0}, /*interlaced=*/true);
  EXPECT_EQ(SaveToBytes(*document)[22], 0x80 | 0x40);

  // No local map: the image uses the global one and its descriptor says so.
  auto global = MakeDocument(2, 1, {}, {1, 0});
  global->GetColorMap().Add(clBlack);
  global->GetColorMap().Add(clWhite);
  const Bytes file = SaveToBytes(*global);
  EXPECT_EQ(file[10], 0x80);
  EXPECT_EQ(file[19], 0x2C);
  // The descriptor runs from 19 to 28 and ends with its flags; with no local table, the code size
  // follows directly at 29.
  EXPECT_EQ(file[28], 0x00);
  EXPECT_EQ(file[29], 2) << "minimum code size from the global map";
}

TEST(GIFFile, GlobalTableSizeBitsFollowTheGlobalMapWhenALocalMapIsLarger) {
  // Pixel 3 exists only in the local map, so the save also shows that the larger local map is the
  // one pixels are checked against.
  auto document = MakeDocument(1, 1, {clBlack, clWhite, RGB(1, 1, 1), RGB(2, 2, 2)}, {3});
  document->GetColorMap().Add(clWhite);
  const Bytes file = SaveToBytes(*document);
  EXPECT_EQ(file[10], 0x80 | 0x10 | 0x00) << "2-entry table, resolution of the 4-entry map";
  EXPECT_EQ(file[13 + 6], 0x2C) << "the image follows the 2 global entries";
}

TEST(GIFFile, PixelOutsideTheTableStopsInsideTheImageData) {
  // Three colours are padded to four entries, so index 3 falls on filler; it is refused because
  // the limit is the real colour count.
  auto document = MakeDocument(3, 1, {clBlack, clWhite, RGB(1, 2, 3)}, {0, 1, 3});
  TMemoryStream stream;
  EXPECT_THROW(document->SaveToStream(stream), GIFException);
  const Bytes& file = stream.Data();
  // Header, screen, descriptor and the 12-byte table make 35 bytes, so more than that means the
  // image data had begun; the last byte shows that no trailer followed.
  ASSERT_GT(file.size(), 35u);
  EXPECT_NE(file.back(), 0x3B);
}

TEST(GIFFile, ShortWriteOfTheColourTableRaisesTheStreamError) {
  auto document = MakeDocument(2, 2, {clBlack, clWhite}, {0, 1, 1, 0});
  // The table starts at byte 23, so a limit of 25 cuts it after 2 of its 6 bytes.
  TShortStream stream(25);
  EXPECT_THROW(document->SaveToStream(stream), EStreamError);
  EXPECT_EQ(stream.data.size(), 25u);
}

}  // namespace
}  // namespace kapto::test
