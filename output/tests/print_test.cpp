// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "output/dib_print.h"
#include "output/print_commands.h"
#include "output/print_fit.h"
#include "output/tests/output_fixtures.h"
#include "platform/graphics/errors.h"
#include "platform/graphics/pixel_rows.h"
#include "platform/memory/memory_dialogs.h"
#include "platform/memory/memory_printer.h"
#include "platform/memory/memory_screen.h"

namespace kapto {
namespace {

using testing::Pattern;

struct TFitCase {
  int pageWidth, pageHeight, bitmapWidth, bitmapHeight;
  TPrintPlacement expected;
};

TEST(FitToPage, FillsOneSideAndCentresTheOther) {
  const TFitCase cases[] = {
      {4800, 6600, 1024, 768, {0, 1500, 4800, 3600}},  // page narrower than the picture
      {6600, 4800, 1024, 768, {100, 0, 6400, 4800}},   // page wider
      {4800, 6600, 3, 7, {986, 0, 2828, 6600}},        // tall and narrow: ratios as floats
      {1000, 1000, 11, 11, {0, 0, 1000, 999}},         // same proportions: width, one short
      {100, 50, 10, 10, {25, 0, 50, 50}},              // enlarged
      {100, 100, 2000, 1000, {0, 25, 100, 50}},        // reduced
  };
  for (const TFitCase& c : cases)
    EXPECT_EQ(FitToPage(c.pageWidth, c.pageHeight, c.bitmapWidth, c.bitmapHeight), c.expected)
        << c.bitmapWidth << "x" << c.bitmapHeight << " on " << c.pageWidth << "x" << c.pageHeight;
}

TEST(FitToPage, APictureWithoutPixelsDividesByZero) {
  try {
    FitToPage(4800, 6600, 0, 0);
    FAIL() << "no error";
  } catch (const EZeroDivide& e) {
    EXPECT_STREQ(e.what(), "Floating point division by zero");
  }
}

// The picture's pixels, as 0x00RRGGBB, row by row.
std::vector<std::uint32_t> Pixels(const TBitmapImage& image) {
  std::vector<std::uint32_t> rgb(static_cast<std::size_t>(image.Width()) * image.Height());
  for (int y = 0; y < image.Height(); ++y)
    DecodeRow(image.Format(), image.Row(y), image.Width(),
              rgb.data() + static_cast<std::size_t>(y) * image.Width());
  return rgb;
}

class PrintCommand : public ::testing::Test {
 protected:
  // A captured picture: a device-dependent bitmap in the screen's layout.
  void Capture(int width, int height) {
    TBitmap& bitmap = image.Picture().Bitmap();
    bitmap.SetSize(width, height);
    testing::Fill(bitmap.MutableImage(), Pattern);
  }

  TImage image;
  TMemoryPrinter printer{4800, 6600};
  TMemoryPrintDialog printDialog;
  TMemoryPrinterSetupDialog setupDialog;
  TPrintCommands commands{{image, printer, printDialog, setupDialog}};
};

// One job, one page, the whole picture stretched into the fitted rectangle;
// zoom does not matter and the picture is left as it was.
TEST_F(PrintCommand, PrintsThePicturesOwnPixelsFittedAndCentred) {
  Capture(1024, 768);
  image.SetStretch(true);  // a zoomed view
  image.SetWidth(4096);
  image.SetHeight(3072);
  const HBITMAP before = image.Picture().Bitmap().Handle();
  const std::vector<std::uint32_t> pixels = Pixels(*before);

  commands.Print1Click();

  EXPECT_EQ(printDialog.shown, 1);
  ASSERT_EQ(printer.pages.size(), 1u);
  EXPECT_FALSE(printer.printing);
  ASSERT_EQ(printer.pages[0].size(), 1u);
  const TMemoryPrinter::TDrawing& d = printer.pages[0][0];
  EXPECT_EQ(d.dest, Rect(0, 1500, 4800, 5100));
  EXPECT_EQ(d.sourceRect, Rect(0, 0, 1024, 768));
  EXPECT_EQ(d.source.Format().bitsPerPixel, 24);  // TrueColor screen: a 24-bit DIB
  EXPECT_EQ(Pixels(d.source), pixels);            // upright: rows went bottom-up
  EXPECT_EQ(image.Picture().Bitmap().Handle(), before);
  EXPECT_EQ(Pixels(*image.Picture().Bitmap().Handle()), pixels);
}

// A transfer that fails reports nothing: the job ends with a page without
// the picture, the picture keeps its pixels, and the next Print works.
TEST_F(PrintCommand, AFailedTransferStillEndsTheJob) {
  Capture(5, 3);
  const HBITMAP before = image.Picture().Bitmap().Handle();
  printer.failDrawing = true;
  commands.Print1Click();
  EXPECT_FALSE(printer.printing);
  ASSERT_EQ(printer.pages.size(), 1u);
  EXPECT_TRUE(printer.pages[0].empty());
  EXPECT_EQ(image.Picture().Bitmap().Handle(), before);
  printer.failDrawing = false;
  commands.Print1Click();
  ASSERT_EQ(printer.pages.size(), 2u);
  EXPECT_EQ(printer.pages[1].size(), 1u);
}

// A step inside the job that raises (here the page's device context)
// aborts the job and reaches the caller, the default error report; the
// printer is free again and the next Print prints.
TEST_F(PrintCommand, AnErrorInsideTheJobAbortsItAndTheNextPrintPrints) {
  Capture(5, 3);
  printer.canvasFailures = 1;
  try {
    commands.Print1Click();
    ADD_FAILURE() << "no error";
  } catch (const EOutOfResources& e) {
    EXPECT_STREQ(e.what(), "Out of system resources");
  }
  EXPECT_FALSE(printer.printing);
  EXPECT_EQ(printer.abortCount, 1);
  EXPECT_TRUE(printer.pages.empty());
  commands.Print1Click();
  ASSERT_EQ(printer.pages.size(), 1u);
  EXPECT_EQ(printer.pages[0].size(), 1u);
  EXPECT_EQ(printer.abortCount, 1);
}

TEST_F(PrintCommand, CancellingPrintsNothingAndSetupOnlyShowsItsDialog) {
  Capture(4, 4);
  printDialog.confirm = false;
  commands.Print1Click();
  commands.PrintSetup1Click();
  EXPECT_EQ(setupDialog.shown, 1);
  EXPECT_EQ(printer.beginCount, 0);
}

// Before any capture the fit divides by zero before the job starts; the
// picture then holds a bitmap without pixels.
TEST_F(PrintCommand, NothingCapturedStopsBeforeTheJob) {
  try {
    commands.Print1Click();
    FAIL() << "no error";
  } catch (const EZeroDivide& e) {
    EXPECT_STREQ(e.what(), "Floating point division by zero");
  }
  EXPECT_EQ(printer.beginCount, 0);
  ASSERT_NE(dynamic_cast<TBitmap*>(image.Picture().Graphic()), nullptr);
  EXPECT_TRUE(image.Picture().Graphic()->Empty());
}

// The page as printed: white paper, the picture in the fitted rectangle.
TEST_F(PrintCommand, ThePageShowsThePictureInItsPlace) {
  TMemoryPrinter small(60, 40);
  TPrintCommands print{{image, small, printDialog, setupDialog}};
  TBitmap& bitmap = image.Picture().Bitmap();
  bitmap.SetSize(3, 4);
  testing::Fill(bitmap.MutableImage(),
                [](int x, int y) { return y == 0 ? 0xFF0000u : 0x0000FFu * (x + 1) / 3; });
  print.Print1Click();
  const TBitmapImage page = small.RenderPage(small.pages.at(0));
  // 3x4 on 60x40: height 40, width 30, from x 15.
  EXPECT_EQ(testing::PixelRgb(page, 14, 5), 0xFFFFFFu);
  EXPECT_EQ(testing::PixelRgb(page, 45, 5), 0xFFFFFFu);
  EXPECT_EQ(testing::PixelRgb(page, 15, 0), 0xFF0000u);  // the top row at the top
  EXPECT_EQ(testing::PixelRgb(page, 44, 9), 0xFF0000u);
  EXPECT_EQ(testing::PixelRgb(page, 44, 39), 0x0000FFu);
}

// The DIB's depth follows the screen; palettes are selected on each device
// only when that device is a palette device.
TEST(DIBPrint, DepthAndPalettesFollowEachDevice) {
  std::vector<TPaletteEntry> colormap;
  for (int i = 0; i < 256; ++i)
    colormap.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                        static_cast<std::uint8_t>(i * 3), 0});
  const TDeviceFormat palette8 = TDeviceFormat::Palette8(colormap);
  struct TCase {
    const char* name;
    TDeviceFormat screen;
    TDeviceFormat printer;
    int dibBits;
    bool printerPaletteSelected;
  };
  const TCase cases[] = {
      {"TrueColor screen and printer", TDeviceFormat::TrueColor32(), TDeviceFormat::TrueColor32(),
       24, false},
      {"16-bit screen", TDeviceFormat::Rgb565(), TDeviceFormat::TrueColor32(), 24, false},
      {"palette screen", palette8, TDeviceFormat::TrueColor32(), 8, false},
      {"palette screen and printer", palette8, palette8, 8, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TMemoryScreen screen(8, 8, c.screen);
    TScreenInstaller installed(screen);
    TBitmap bitmap;  // a capture on that screen
    bitmap.SetSize(5, 3);
    testing::Fill(bitmap.MutableImage(), Pattern);
    const HBITMAP handle = bitmap.Handle();
    const HPALETTE palette = bitmap.Palette();
    const std::vector<std::uint32_t> pixels = Pixels(*handle);

    TMemoryPrinter printer(100, 100, c.printer);
    printer.BeginDoc();
    TDIBPrint print;
    print.PrintBitmap(printer.Canvas(), 10, 20, 50, 30, bitmap);
    printer.EndDoc();

    EXPECT_EQ(print.ScreenHasPalette, c.dibBits == 8);
    EXPECT_EQ(print.InfoSize, c.dibBits == 8 ? 1064 : 44);
    ASSERT_EQ(printer.pages[0].size(), 1u);
    const TMemoryPrinter::TDrawing& d = printer.pages[0][0];
    EXPECT_EQ(d.dest, Rect(10, 20, 60, 50));
    EXPECT_EQ(d.source.Format().bitsPerPixel, c.dibBits);
    EXPECT_EQ(Pixels(d.source), pixels);
    if (c.dibBits == 8) {
      // The colour table is the system palette, and the indices are the capture's.
      EXPECT_EQ(d.source.Format().colormap, colormap);
      for (int y = 0; y < 3; ++y)
        EXPECT_EQ(std::vector<std::uint8_t>(d.source.Row(y), d.source.Row(y) + 5),
                  std::vector<std::uint8_t>(handle->Row(y), handle->Row(y) + 5));
    }
    EXPECT_EQ(d.selectedPalette != nullptr, c.printerPaletteSelected);
    if (c.printerPaletteSelected) {
      EXPECT_EQ(d.selectedPalette->entries, colormap);
    }
    // The loan ends: the bitmap holds its handle and colours again.
    EXPECT_EQ(bitmap.Handle(), handle);
    EXPECT_EQ(bitmap.Palette() != nullptr, palette != nullptr);
    EXPECT_EQ(print.Info, nullptr);
    EXPECT_EQ(print.BitsHandle, nullptr);
  }
}

}  // namespace
}  // namespace kapto
