// SPDX-License-Identifier: GPL-3.0-or-later
// The magnifier's cells on Qt's offscreen platform: each shows the picture
// pixel under its device pixel, whatever the picture's layout and however
// much the picture enlarges the screen, and grey off the picture.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <array>
#include <cstdint>
#include <vector>

#include "app/region/region_overlay.h"
#include "platform/graphics/pixel_rows.h"
#include "platform/qt/tests/offscreen_application.h"

namespace kapto {
namespace {

class TNoInput final : public TRegionInput {
 public:
  void PointerMoved(TPoint) override {}
  void Pressed(Qt::MouseButton, TPoint) override {}
  void Released(Qt::MouseButton, TPoint) override {}
  void DoubleClicked(Qt::MouseButton, TPoint) override {}
  void KeyPressed(int, Qt::KeyboardModifiers) override {}
  void Closed() override {}
};

// Sixteen colours, so that a 4-bit picture holds them all; the odd ones
// light and the even ones dark, so that a 1-bit picture keeps them apart.
std::vector<TPaletteEntry> Colours() {
  std::vector<TPaletteEntry> colours;
  for (int i = 0; i < 16; ++i)
    colours.push_back({static_cast<std::uint8_t>(i % 2 * 200 + i),
                       static_cast<std::uint8_t>(255 - i * 8), static_cast<std::uint8_t>(i * 5),
                       0});
  return colours;
}

// Picture pixel (x, y)'s colour as 0x00RRGGBB: every neighbour differs.
std::uint32_t Source(int x, int y) {
  const TPaletteEntry e = Colours()[static_cast<std::size_t>((x + 5 * y) % 16)];
  return (std::uint32_t{e.peRed} << 16) | (std::uint32_t{e.peGreen} << 8) | e.peBlue;
}

// What the picture holds at (x, y), read as the rest of the program reads it.
std::uint32_t Held(const TBitmapImage& picture, int x, int y) {
  std::vector<std::uint32_t> rgb(static_cast<std::size_t>(picture.Width()));
  DecodeRow(picture.Format(), picture.Row(y), picture.Width(), rgb.data());
  return rgb[static_cast<std::size_t>(x)];
}

TBitmapImage Picture(int width, int height, const TDeviceFormat& format) {
  TBitmapImage picture(width, height, format, TBitmapHandleType::bmDIB);
  TNearestIndexCache nearest(picture.Format().colormap);
  std::vector<std::uint32_t> rgb(static_cast<std::size_t>(width));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) rgb[static_cast<std::size_t>(x)] = Source(x, y);
    EncodeRow(picture.Format(), rgb.data(), width, picture.Row(y), &nearest);
  }
  return picture;
}

TEST(RegionOverlay, MagnifierShowsThePixelUnderEachCell) {
  testing::StartOffscreenApplication();
  QScreen* screen = QGuiApplication::primaryScreen();
  if (screen->devicePixelRatio() != 1) GTEST_SKIP() << "laid out for a scale of 1";
  const QSize device = screen->geometry().size();
  const struct {
    const char* name;
    TDeviceFormat format;
    int enlarged;  // picture pixels per device pixel
    int left;      // where the screen's part of the picture starts
  } layouts[] = {
      {"32 bits", TDeviceFormat::TrueColor32(), 1, 0},
      {"24 bits, enlarged", TDeviceFormat::TrueColor24(), 2, 3},
      {"4 bits from an odd pixel", TDeviceFormat::DIB(4, Colours()), 1, 1},
      {"4 bits, enlarged", TDeviceFormat::DIB(4, Colours()), 2, 0},
      {"1 bit, enlarged", TDeviceFormat::DIB(1, Colours()), 3, 5},
  };
  // The pointer in the window's device pixels: away from the edges, at the
  // top-left corner, at the right edge. With 7-pixel cells and a 1-pixel
  // frame, the magnifier's grid starts 25 pixels right and below the
  // pointer, or where there is no room on the right, 145 left of it.
  const struct {
    QPoint pointer;
    QPoint grid;
  } pointers[] = {
      {{100, 100}, {125, 125}},
      {{3, 3}, {28, 28}},
      {{device.width() - 3, 100}, {device.width() - 147, 125}},
  };
  constexpr int kCell = 7;
  constexpr std::uint32_t kOutside = 0x404040;  // off the picture
  for (const auto& layout : layouts) {
    const TBitmapImage picture = Picture(layout.left + device.width() * layout.enlarged,
                                         device.height() * layout.enlarged, layout.format);
    const TRect area = Rect(layout.left, 0, picture.Width(), picture.Height());
    TRegionDrag drag(Rect(0, 0, picture.Width(), picture.Height()));
    TNoInput input;
    TRegionOverlay overlay(picture, area, screen, drag, input);
    overlay.setGeometry(screen->geometry());
    ASSERT_EQ(overlay.Enlarged(), layout.enlarged) << layout.name;
    for (const auto& p : pointers) {
      SCOPED_TRACE(::testing::Message()
                   << layout.name << ", pointer " << p.pointer.x() << "," << p.pointer.y());
      drag.MoveTo({layout.left + p.pointer.x() * layout.enlarged, p.pointer.y() * layout.enlarged});
      overlay.DragChanged();
      const QImage shown = overlay.grab().toImage();
      // A repaint of a band across the magnifier draws its rows alike.
      const QRect band(0, p.grid.y() + 5 * kCell + 2, device.width(), 10);
      const QImage part = overlay.grab(band).toImage();
      for (int row = 0; row < 17; ++row)
        for (int column = 0; column < 17; ++column) {
          const QPoint cell = p.grid + QPoint(column * kCell + 3, row * kCell + 3);
          const QPoint window = p.pointer + QPoint(column - 8, row - 8);
          const bool on = window.x() >= 0 && window.y() >= 0 && window.x() < device.width() &&
                          window.y() < device.height();
          const std::uint32_t want = on ? Held(picture, layout.left + window.x() * layout.enlarged,
                                               window.y() * layout.enlarged)
                                        : kOutside;
          ASSERT_EQ(shown.pixel(cell) & 0xFFFFFFu, want) << "cell " << column << "," << row;
          if (band.contains(cell)) {
            ASSERT_EQ(part.pixel(cell - band.topLeft()) & 0xFFFFFFu, want)
                << "cell " << column << "," << row << " of the band";
          }
        }
    }
  }
}

}  // namespace
}  // namespace kapto
