// SPDX-License-Identifier: GPL-3.0-or-later
// Reads rectangles of the root window's pixels, in the screen's own layout,
// through shared memory (MIT-SHM) when the server offers it and with plain
// GetImage otherwise.
#pragma once

#include <xcb/xcb.h>

#include <memory>

#include "platform/graphics/bitmap_image.h"
#include "platform/graphics/types.h"
#include "platform/x11/shm_segment.h"

namespace kapto {

class TRootImageReader {
 public:
  TRootImageReader(xcb_connection_t* connection, const xcb_screen_t* screen);

  // Copies `area` of the root (lying inside it, not empty) into `into` with
  // its top-left corner at `at`. `into` has the root visual's layout.
  void Read(const TRect& area, TBitmapImage& into, TPoint at);

  bool UsesSharedMemory() const { return useShm_; }

  // Reads from `drawable` instead, a copy of the root of its size and depth
  // (XCB_NONE: the root again).
  void ReadFrom(xcb_drawable_t drawable) { source_ = drawable == XCB_NONE ? root_ : drawable; }

 private:
  bool ReadShared(const TRect& area, TBitmapImage& into, TPoint at);
  void ReadPlain(const TRect& area, TBitmapImage& into, TPoint at);
  void CopyRows(const std::uint8_t* data, int width, int height, TBitmapImage& into,
                TPoint at) const;
  std::size_t ServerStride(int width) const;

  xcb_connection_t* connection_;
  xcb_window_t root_;
  xcb_drawable_t source_;
  int bitsPerPixel_;
  int scanlinePad_;
  bool swapBytes_;
  bool useShm_;
  std::unique_ptr<TShmSegment> segment_;
};

}  // namespace kapto
