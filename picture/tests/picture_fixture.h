// SPDX-License-Identifier: GPL-3.0-or-later
// The picture commands wired to the in-memory window system: a screen whose
// pixel (x, y) has a value of its own, a main window, a clipboard, controls.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "picture/picture_commands.h"
#include "platform/graphics/screen.h"
#include "platform/memory/memory_clipboard.h"
#include "platform/memory/memory_form_window.h"
#include "platform/memory/memory_window_system.h"

namespace kapto {

inline std::uint32_t PatternPixel(int x, int y) {
  return static_cast<std::uint32_t>(x * 0x010203 + y * 0x302010) & 0xFFFFFF;
}

inline std::uint32_t PixelAt(const TBitmapImage& image, int x, int y) {
  std::uint32_t v;
  std::memcpy(&v, image.Row(y) + static_cast<std::size_t>(x) * 4, 4);
  return v & 0xFFFFFF;
}

class PictureCommandsTest : public ::testing::Test {
 protected:
  explicit PictureCommandsTest(int width = 101, int height = 40) : screen(width, height) {
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const std::uint32_t v = PatternPixel(x, y);
        std::memcpy(screen.pixels.Row(y) + static_cast<std::size_t>(x) * 4, &v, 4);
      }
    ZoomLevel = 0;
    SelectionComplete = false;
  }

  const TBitmapImage& Picture() { return image.Picture().Bitmap().Image(); }

  // A left-button drag from (x1, y1) to (x2, y2), released there.
  void Drag(int x1, int y1, int x2, int y2) {
    commands.Image1MouseDown(TMouseButton::mbLeft, x1, y1);
    commands.Image1MouseMove(x2, y2);
    commands.Image1MouseUp(TMouseButton::mbLeft, x2, y2);
  }

  bool PictureShowsScreen() {
    const TBitmapImage& p = Picture();
    if (p.Width() != screen.Width() || p.Height() != screen.Height()) return false;
    for (int y = 0; y < p.Height(); ++y)
      if (std::memcmp(p.Row(y), screen.pixels.Row(y), p.Stride()) != 0) return false;
    return true;
  }

  TMemoryScreen screen;
  TScreenInstaller installed{screen};
  TMemoryWindowSystem windows{screen};
  TMemoryFormWindow form;
  TMemoryClipboard clipboard;
  TImage image;
  TControlFlag zoomIn, zoomOut, crop;
  TPictureCommands commands{{image, form, windows, clipboard, zoomIn, zoomOut, crop}};
};

}  // namespace kapto
