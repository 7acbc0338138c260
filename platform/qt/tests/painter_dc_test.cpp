// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing a DIB on a painter's device (the printer's page) on Qt's offscreen
// platform: the block handed over is read top row first and shrinks behind
// the rows read, and the page must show what drawing a copy of it shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstring>
#include <vector>

#include "platform/graphics/dib.h"
#include "platform/graphics/global_memory.h"
#include "platform/qt/painter_dc.h"
#include "platform/qt/tests/offscreen_application.h"

namespace kapto {
namespace {

class PainterDC : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::StartOffscreenApplication(); }
};

// A DIB of `bits` (24 or 8) whose every row differs, large enough for its
// block to be mapped on its own and shrink in whole pages.
struct TDIB {
  std::vector<std::uint8_t> info;
  TGlobalMemory block;

  TDIB(int width, int height, int bits)
      : info(sizeof(TBitmapInfoHeader) + 256 * sizeof(TRGBQuad)),
        block(RowBytes(width, bits) * static_cast<std::size_t>(height)) {
    auto& header = *reinterpret_cast<TBitmapInfoHeader*>(info.data());
    header = TBitmapInfoHeader{};
    header.biWidth = width;
    header.biHeight = height;
    header.biBitCount = static_cast<std::uint16_t>(bits);
    auto* table = reinterpret_cast<TRGBQuad*>(info.data() + sizeof(TBitmapInfoHeader));
    for (int i = 0; i < 256; ++i)
      table[i] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                  static_cast<std::uint8_t>(i * 7), 0};
    auto* p = static_cast<std::uint8_t*>(block.Lock());
    for (std::size_t i = 0; i < block.Size(); ++i)
      p[i] = static_cast<std::uint8_t>(i * 31 + i / RowBytes(width, bits));
    block.Unlock();
  }
  const TBitmapInfo& Info() const { return *reinterpret_cast<const TBitmapInfo*>(info.data()); }
};

QImage Page(int width, int height) {
  QImage page(width, height, QImage::Format_RGB32);
  page.fill(Qt::white);
  return page;
}

TEST_F(PainterDC, AHandedOverDIBDrawsAsItsCopyDoes) {
  for (int bits : {24, 8}) {
    SCOPED_TRACE(bits);
    const int width = 701, height = 1301;  // odd sizes: padded rows
    TDIB dib(width, height, bits);
    const TBitmapImage copy = ImageFromDIB(dib.Info(), dib.block.Lock());
    dib.block.Unlock();
    const TRect whole = Rect(0, 0, width, height);
    const TRect dest = Rect(3, 5, 3 + width, 5 + height);

    QImage expected = Page(width + 8, height + 8);
    {
      QPainter painter(&expected);
      TPainterDC(painter).DrawImage(dest, copy, whole);
    }
    QImage drawn = Page(width + 8, height + 8);
    {
      QPainter painter(&drawn);
      TPainterDC dc(painter);
      EXPECT_EQ(StretchDIBits(dc, dest.left, dest.top, width, height, 0, 0, width, height,
                              dib.block, &dib.Info(), DIB_RGB_COLORS, SRCCOPY),
                height);
    }
    EXPECT_TRUE(drawn == expected);
  }
}

}  // namespace
}  // namespace kapto
