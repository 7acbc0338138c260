// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/image_list.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QStyle>
#include <QStyleOption>
#include <array>
#include <vector>

namespace kapto {
namespace {

// Reads each picture only when a size of it is first drawn: most menu
// pictures are never needed before their menu opens, and decoding them all
// would hold up the window's first appearance.
class TLazyIconEngine final : public QIconEngine {
 public:
  // pixmaps_ gets its length from the member sizes_, which is declared before it and so already
  // filled; the parameter has been moved from. `sizes` must be ascending and not empty.
  TLazyIconEngine(QString name, std::vector<int> sizes)
      : name_(std::move(name)), sizes_(std::move(sizes)), pixmaps_(sizes_.size()) {}

  // The copy shares the pictures already loaded and reads later ones for itself.
  QIconEngine* clone() const override { return new TLazyIconEngine(*this); }
  QString key() const override { return "kapto-image-list"; }

  // The largest drawn size within the shorter side, else the smallest: of 16 and 32, a side of 24
  // gives 16 and a side of 8 also 16.
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int side = std::min(size.width(), size.height());
    int best = sizes_.front();
    for (int s : sizes_)
      if (s <= side) best = s;
    return {best, best};
  }

  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (int s : sizes_) sizes << QSize(s, s);
    return sizes;
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return scaledPixmap(size, mode, state, 1.0);
  }

  // For 16 pixels at scale 1.5 the side is 24, so the 32-pixel picture is taken; past the largest
  // size the last one stays picked.
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override {
    // The smallest drawn size that covers the device pixels, else the largest.
    const int side = qRound(std::min(size.width(), size.height()) * scale);
    std::size_t pick = sizes_.size() - 1;
    for (std::size_t i = 0; i < sizes_.size(); ++i)
      if (sizes_[i] >= side) {
        pick = i;
        break;
      }
    // A reference into the cache, so a picture is read once and kept for later calls.
    QPixmap& loaded = pixmaps_[pick];
    if (loaded.isNull()) loaded.load(QString(":/icons/%1-%2.png").arg(name_).arg(sizes_[pick]));
    // Works on a copy: the disabled look and the pixel ratio must not reach the cached picture.
    QPixmap result = loaded;
    if (mode == QIcon::Disabled) {
      QStyleOption option;
      result = QApplication::style()->generatedIconPixmap(QIcon::Disabled, loaded, &option);
    }
    // Makes the logical size come out as asked: 32 / 24 * 1.5 is a ratio of 2, and 32 pixels at 2
    // show as 16. max() keeps an empty size from dividing by zero.
    result.setDevicePixelRatio(static_cast<qreal>(sizes_[pick]) / std::max(1, side) * scale);
    return result;
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal scale = painter->device()->devicePixelRatio();
    QPixmap drawn = scaledPixmap(rect.size(), mode, state, scale);
    painter->drawPixmap(rect, drawn);
  }

 private:
  QString name_;
  std::vector<int> sizes_;
  // One per entry of sizes_, at the same index; null until first needed.
  std::vector<QPixmap> pixmaps_;
};

}  // namespace

QIcon ImageListIcon(TImageIndex index) {
  // The QIcon takes ownership of the engine.
  return QIcon(new TLazyIconEngine(kImageNames.at(static_cast<std::size_t>(index)), {16, 32}));
}

QIcon ProgramIcon() {
  return QIcon(new TLazyIconEngine("kapto", {16, 32, 48, 64}));
}

}  // namespace kapto
