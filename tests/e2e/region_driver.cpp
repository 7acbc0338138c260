// SPDX-License-Identifier: GPL-3.0-or-later
// The region selection on its own, for the end-to-end tests: shows a known
// picture as the frozen desktop, with one window per screen Qt lists, and
// prints what the user chose, "X,Y,WxH" in the picture's pixels, or
// "cancelled"; with OUT, the chosen pixels go there as PNG.
//   kapto_region_driver PICTURE [OUT]
#include <QApplication>
#include <QImage>
#include <QScreen>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include "app/region/region_selection.h"
#include "platform/qt/bitmap_to_qimage.h"

namespace {

kapto::TBitmapImage ToBitmap(const QImage& picture) {
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
  kapto::TBitmapImage image(rgb.width(), rgb.height(), kapto::TDeviceFormat::TrueColor32(),
                            kapto::TBitmapHandleType::bmDDB);
  for (int y = 0; y < rgb.height(); ++y)
    std::memcpy(image.Row(y), rgb.constScanLine(y), static_cast<std::size_t>(rgb.width()) * 4);
  return image;
}

// Qt's screens in device pixels, laid out as Qt places them scaled by their
// ratio: right for the tests' screens, which start at the origin.
std::vector<kapto::TScreenArea> Screens() {
  std::vector<kapto::TScreenArea> screens;
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect g = screen->geometry();
    const qreal ratio = screen->devicePixelRatio();
    const auto device = [ratio](int v) { return static_cast<int>(v * ratio + 0.5); };
    screens.push_back({screen->name().toStdString(),
                       kapto::Rect(device(g.left()), device(g.top()), device(g.left() + g.width()),
                                   device(g.top() + g.height())),
                       ratio});
  }
  return screens;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc != 2 && argc != 3) {
    std::fputs("usage: kapto_region_driver PICTURE [OUT]\n", stderr);
    return 2;
  }
  const QImage picture(QString::fromLocal8Bit(argv[1]));
  if (picture.isNull()) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 2;
  }
  const kapto::TBitmapImage desktop = ToBitmap(picture);
  const std::optional<kapto::TRect> chosen = kapto::SelectRegion(desktop, Screens());
  if (!chosen) {
    std::puts("cancelled");
    return 0;
  }
  std::printf("%d,%d,%dx%d\n", chosen->left, chosen->top, chosen->Width(), chosen->Height());
  if (argc == 3 && !kapto::ToQImage(desktop, *chosen).save(QString::fromLocal8Bit(argv[2]), "PNG"))
    return 1;
  return 0;
}
