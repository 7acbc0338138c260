// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/graphics/screen.h"

#include "platform/graphics/pixel_rows.h"

namespace kapto {

namespace {

// The display when none is installed: no pixels, a TrueColor layout.
class TNullScreen final : public TScreenDevice {
  class TNullDC final : public TDC {
   public:
    explicit TNullDC(const TDeviceFormat& format) : format_(format) {}
    const TDeviceFormat& Format() const override { return format_; }
    int Width() const override { return 0; }
    int Height() const override { return 0; }
    TBitmapImage ReadArea(const TRect& area) override {
      // abs gives a rectangle with reversed edges a positive size.
      return TBitmapImage(std::abs(area.Width()), std::abs(area.Height()), format_,
                          TBitmapHandleType::bmDDB);
    }
    void DrawImage(const TRect&, const TBitmapImage&, const TRect&) override {}

   private:
    // Refers to the screen's own format_, so the context must not outlive the screen.
    const TDeviceFormat& format_;
  };

 public:
  const TDeviceFormat& Format() const override { return format_; }
  int Width() const override { return 0; }
  int Height() const override { return 0; }
  std::unique_ptr<TDC> GetDC() override { return std::make_unique<TNullDC>(format_); }

 private:
  TDeviceFormat format_ = TDeviceFormat::TrueColor32();
};

TNullScreen nullScreen;
// Not owned and not null: it starts at the null screen, and only TScreenInstaller changes it.
TScreenDevice* current = &nullScreen;

}  // namespace

TScreenDevice& Screen() {
  return *current;
}

// The initializer saves the old screen before the body overwrites it, which lets installers nest.
TScreenInstaller::TScreenInstaller(TScreenDevice& screen) : previous_(current) {
  current = &screen;
}

// Installers must end in reverse order. With A then B installed, ending A first brings back the
// null screen while B lives, and ending B then reinstates A.
TScreenInstaller::~TScreenInstaller() {
  current = previous_;
}

std::unique_ptr<TDC> GetDC() {
  return Screen().GetDC();
}

}  // namespace kapto
