// SPDX-License-Identifier: GPL-3.0-or-later
// The display the program runs on: its pixel layout, the primary screen's
// size, and device contexts over it. The window-system backend installs the
// real one at start-up; unit tests install in-memory screens. With none
// installed, Screen() is a 0x0 TrueColor screen (32 bits per pixel) that
// reads black, so bitmaps can be made without a display.
#pragma once

#include <memory>

#include "platform/graphics/dc.h"

namespace kapto {

class TScreenDevice {
 public:
  virtual ~TScreenDevice() = default;
  virtual const TDeviceFormat& Format() const = 0;
  // The primary screen's width and height in pixels.
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // A device context over the whole screen (GetDC of the desktop).
  virtual std::unique_ptr<TDC> GetDC() = 0;
};

TScreenDevice& Screen();

// Installs `screen` as the display for its lifetime, then restores the one before.
class TScreenInstaller {
 public:
  explicit TScreenInstaller(TScreenDevice& screen);
  ~TScreenInstaller();
  TScreenInstaller(const TScreenInstaller&) = delete;
  TScreenInstaller& operator=(const TScreenInstaller&) = delete;

 private:
  TScreenDevice* previous_;
};

// GetDC(0): the screen's device context; destroying it releases it.
std::unique_ptr<TDC> GetDC();

}  // namespace kapto
