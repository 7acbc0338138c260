// SPDX-License-Identifier: GPL-3.0-or-later
// The document model: a new document, image bounds and the logical screen,
// pixel storage, versions and the aggregates the writer reads.
#include <gtest/gtest.h>

#include "gif_test_support.h"
#include "gifimage/gif_defaults.h"
#include "gifimage/gif_exception.h"

namespace kapto::test {
namespace {

// Pins down how TGIFImage and its TGIFSubImage frames behave in memory. A frame is built with a
// pointer to its document, and setting its bounds reaches back into that document, so screen size
// and warnings change before the frame is added. MakeDocument supplies ready documents where a
// case needs colours or pixels from the start. Refused operations are expected to raise
// GIFException, in several cases with the exact message text.
TEST(GIFImageModel, NewDocumentIsEmptyWithTheDefaults) {
  TGIFImage document;
  EXPECT_TRUE(document.Empty());
  EXPECT_EQ(document.Width(), 0);
  EXPECT_EQ(document.Height(), 0);
  EXPECT_EQ(document.GetColorMap().Count(), 0);
  EXPECT_EQ(document.GetVersion(), gvUnknown);
  EXPECT_EQ(document.GetBitsPerPixel(), 0);
  // One less than the bits per pixel, so 0 bits for a document without colours gives -1.
  EXPECT_EQ(document.GetColorResolution(), -1);
  EXPECT_EQ(document.ColorReduction(), rmNetscape);
  EXPECT_EQ(document.DitherMode(), dmNearest);
  EXPECT_EQ(document.Compression(), gcLZW);
  EXPECT_EQ(document.ReductionBits(), 8);
  EXPECT_EQ(document.DrawOptions(), 0x060F);
  EXPECT_EQ(document.DrawBackgroundColor(), 0x1FFFFFFFu);
}

struct Warned {
  TGIFSeverity severity;
  std::string message;
};

TEST(GIFImageModel, PlacingImagesGrowsTheScreenAndWarnsWhenItHadToGrow) {
  TGIFImage document;
  std::vector<Warned> warnings;
  document.OnWarning = [&](const void*, TGIFSeverity s, const std::string& m) {
    warnings.push_back({s, m});
  };
  auto first = std::make_unique<TGIFSubImage>(&document);
  first->DoSetBounds(0, 0, 640, 480);
  // Growing from 0 x 0 to the first frame's size is silent; warnings come only once a screen size
  // exists and is exceeded.
  EXPECT_TRUE(warnings.empty());
  EXPECT_EQ(document.Width(), 640);
  EXPECT_EQ(document.Height(), 480);
  document.Add(std::move(first));

  auto second = std::make_unique<TGIFSubImage>(&document);
  // The right edge is 600 + 100 = 700, past 640, so the width grows. The bottom edge is 10, well
  // inside 480, so the height stays. The one overrun gives two warnings, in this order, though the
  // frame has not been added yet.
  second->DoSetBounds(600, 0, 100, 10);
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_EQ(warnings[0].message, "Image width too small for contained frames");
  EXPECT_EQ(warnings[0].severity, gsWarning);
  EXPECT_EQ(warnings[1].message, "Image exceeds Logical Screen size");
  EXPECT_EQ(document.Width(), 700);
  EXPECT_EQ(document.Height(), 480);
}

TEST(GIFImageModel, ScreenCannotShrinkBelowAnImage) {
  auto document = MakeDocument(640, 480, {clBlack}, {});
  try {
    document->SetWidth(500);
    FAIL() << "no exception";
  } catch (const GIFException& e) {
    EXPECT_STREQ(e.what(), "Image width too small for contained frames");
  }
  // The refused call must leave the old width in place.
  EXPECT_EQ(document->Width(), 640);
  try {
    // One row short of the frame's 480, the smallest shrink that must fail.
    document->SetHeight(479);
    FAIL() << "no exception";
  } catch (const GIFException& e) {
    EXPECT_STREQ(e.what(), "Image height too small for contained frames");
  }
  document->SetWidth(800);
  EXPECT_EQ(document->Width(), 800);
}

TEST(GIFImageModel, PixelStorageFollowsTheSize) {
  TGIFImage document;
  TGIFSubImage image(&document);
  EXPECT_TRUE(image.GetEmpty());
  image.DoSetBounds(0, 0, 3, 2);
  // One byte per pixel: 3 x 2 = 6, all starting at 0.
  ASSERT_EQ(image.PixelDataSize(), 6u);
  EXPECT_EQ(Bytes(image.PixelData(), image.PixelData() + 6), Bytes(6, 0));
  EXPECT_FALSE(image.GetEmpty());
  // Marks the last pixel, so that storage renewed or cleared by the next call would show.
  image.PixelData()[5] = 9;
  image.DoSetBounds(1, 1, 3, 2);
  EXPECT_EQ(image.PixelData()[5], 9) << "moving keeps the pixels";
  // Index 4 is the last of the four bounds. Setting it to 0 leaves no area, and the storage goes
  // with it.
  image.SetBounds(4, 0);
  EXPECT_TRUE(image.GetEmpty());
  EXPECT_EQ(image.PixelDataSize(), 0u);
}

TEST(GIFImageModel, BoundsByIndex) {
  TGIFImage document;
  TGIFSubImage image(&document);
  for (int i = 1; i <= 4; ++i) image.SetBounds(i, static_cast<std::uint16_t>(10 * i));
  // Indices run from 1 to 4. A write outside them is ignored and a read gives 0, so the 99 must
  // not turn up anywhere.
  image.SetBounds(5, 99);
  EXPECT_EQ(image.GetBounds(1), 10);
  EXPECT_EQ(image.GetBounds(2), 20);
  EXPECT_EQ(image.GetBounds(3), 30);
  EXPECT_EQ(image.GetBounds(4), 40);
  EXPECT_EQ(image.GetBounds(0), 0);
  EXPECT_EQ(image.GetBounds(5), 0);
}

TEST(GIFImageModel, AggregatesTakeTheLargestMap) {
  auto document = MakeDocument(1, 1, {clBlack, clWhite, RGB(1, 1, 1)}, {0});
  EXPECT_EQ(document->GetVersion(), gv87a);
  // Three colours need 2 bits, since 2 < 3 <= 4, and the resolution is 2 - 1 = 1.
  EXPECT_EQ(document->GetBitsPerPixel(), 2);
  EXPECT_EQ(document->GetColorResolution(), 1);
  // These go into the document's own map, which then outgrows the frame's three colours: 16 < 20
  // <= 32, so 5 bits.
  for (int i = 0; i < 20; ++i) document->GetColorMap().Add(RGB(0, 0, static_cast<std::uint8_t>(i)));
  EXPECT_EQ(document->GetBitsPerPixel(), 5);
  EXPECT_EQ(document->GetColorResolution(), 4);
}

TEST(GIFImageModel, AddTakesImagesAndGraphicsOnly) {
  TGIFImage document;
  TGIFHeader header(&document);
  try {
    // Passed as a plain TPersistent, the header is refused by its type at run time.
    document.Add(static_cast<TPersistent*>(&header));
    FAIL() << "no exception";
  } catch (const GIFException& e) {
    EXPECT_STREQ(e.what(), "Object type not supported for operation");
  }
  EXPECT_TRUE(document.Empty());

  auto source = MakeDocument(2, 1, {clBlack, clWhite}, {1, 0});
  // Add answers the new image's position, 0 here because the refused header left nothing behind.
  EXPECT_EQ(document.Add(source->Images().SubImages(0)), 0);
  EXPECT_EQ(document.Images().SubImages(0)->PixelData()[0], 1);
  EXPECT_EQ(document.Images().SubImages(0)->ColorMap().Count(), 2);
}

TEST(GIFImageModel, ClearEmptiesTheDocument) {
  auto document = MakeDocument(4, 3, {clBlack}, {});
  document->GetColorMap().Add(clWhite);
  document->Clear();
  EXPECT_TRUE(document->Empty());
  EXPECT_EQ(document->Width(), 0);
  EXPECT_EQ(document->GetColorMap().Count(), 0);
  EXPECT_EQ(document->Header().ScreenDescriptor().PackedFields, 0x77);
}

TEST(GIFImageModel, UnbuiltFeaturesRaiseGIFException) {
  TGIFImage document;
  TMemoryStream stream;
  EXPECT_THROW(document.LoadFromStream(stream), GIFException);
  auto rle = MakeDocument(1, 1, {clBlack, clWhite}, {0});
  // Choosing the compression is accepted; the failure comes only when the document is saved.
  rle->SetCompression(gcRLE);
  EXPECT_THROW(SaveToBytes(*rle), GIFException);
}

}  // namespace
}  // namespace kapto::test
