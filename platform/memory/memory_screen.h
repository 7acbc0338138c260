// SPDX-License-Identifier: GPL-3.0-or-later
// An in-memory screen for unit tests: its pixels are a TBitmapImage you fill.
#pragma once

#include "platform/graphics/screen.h"

namespace kapto {

class TMemoryScreen final : public TScreenDevice {
 public:
  TMemoryScreen(int width, int height, TDeviceFormat format = TDeviceFormat::TrueColor32());

  const TDeviceFormat& Format() const override { return pixels.Format(); }
  int Width() const override { return pixels.Width(); }
  int Height() const override { return pixels.Height(); }
  std::unique_ptr<TDC> GetDC() override;

  // A context over `outer` (screen coordinates), clipped to the screen: what
  // a window system gives for a window there.
  std::unique_ptr<TDC> GetAreaDC(const TRect& outer);

  TBitmapImage pixels;
  int openContexts = 0;    // contexts handed out and not yet released
  bool failReads = false;  // ReadArea raises EPlatformError while set
};

}  // namespace kapto
