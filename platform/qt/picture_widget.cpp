// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/picture_widget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLocale>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/graphics/pixel_rows.h"

namespace kapto {

namespace {

bool ToButton(Qt::MouseButton qt, TMouseButton& button) {
  switch (qt) {
    case Qt::LeftButton:
      button = TMouseButton::mbLeft;
      return true;
    case Qt::RightButton:
      button = TMouseButton::mbRight;
      return true;
    case Qt::MiddleButton:
      button = TMouseButton::mbMiddle;
      return true;
    default:
      return false;
  }
}

// Logical pixels to the device pixels they cover, outward.
QRect DeviceRect(const QRect& logical, qreal ratio) {
  const int left = static_cast<int>(std::floor(logical.left() * ratio));
  const int top = static_cast<int>(std::floor(logical.top() * ratio));
  const int right = static_cast<int>(std::ceil((logical.left() + logical.width()) * ratio));
  const int bottom = static_cast<int>(std::ceil((logical.top() + logical.height()) * ratio));
  return {left, top, right - left, bottom - top};
}

int LogicalLength(int devicePixels, qreal ratio) {
  return static_cast<int>(std::ceil(std::max(devicePixels, 0) / ratio));
}

// A screen reader meets the view as a picture (Qt's default for a plain
// widget is an unnamed filler), with the name and description set on it.
// The class has no meta-object of its own: Qt asks as for a QWidget.
QAccessibleInterface* PictureAccessible(const QString& className, QObject* object) {
  if (className != QLatin1String("QWidget")) return nullptr;
  if (auto* view = dynamic_cast<TPictureWidget*>(object))
    return new QAccessibleWidget(view, QAccessible::Graphic);
  return nullptr;
}

}  // namespace

QPoint TPictureWidget::Position(const QMouseEvent* event) const {
  QPointF at = event->position();
  if (windowEvent_.timestamp == event->timestamp() && windowEvent_.type == event->type())
    at = windowEvent_.position - QPointF(mapTo(window(), QPoint(0, 0)));
  const QPointF p = at * devicePixelRatioF();
  return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

TPictureWidget::TPictureWidget(TImage& image, QWidget* parent) : QWidget(parent), image_(image) {
  static const bool accessible = (QAccessible::installFactory(PictureAccessible), true);
  (void)accessible;
  setAttribute(Qt::WA_OpaquePaintEvent, false);
  image_.OnChange = [this] { ImageChanged(); };
  ImageChanged();
}

bool TPictureWidget::event(QEvent* event) {
  if (event->type() == QEvent::ScreenChangeInternal) ImageChanged();
  if (event->type() == QEvent::Show && window()->windowHandle() != nullptr &&
      window()->windowHandle() != topLevel_) {
    topLevel_ = window()->windowHandle();
    topLevel_->installEventFilter(this);
  }
  return QWidget::event(event);
}

bool TPictureWidget::eventFilter(QObject* watched, QEvent* event) {
  if (watched == topLevel_ &&
      (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove ||
       event->type() == QEvent::MouseButtonRelease)) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    windowEvent_ = {mouse->type(), mouse->timestamp(), mouse->position()};
  }
  return QWidget::eventFilter(watched, event);
}

void TPictureWidget::ImageChanged() {
  const qreal ratio = devicePixelRatioF();
  ratio_ = ratio;
  const QSize size(LogicalLength(image_.Width(), ratio), LogicalLength(image_.Height(), ratio));
  if (this->size() != size) {
    setFixedSize(size);
  }
  // Qt tells assistive technology when the description changes: a capture
  // or a zoom step is heard.
  setAccessibleDescription(Description());
  update();
}

QString TPictureWidget::Description() const {
  const TBitmap* bitmap = dynamic_cast<const TBitmap*>(image_.Picture().Graphic());
  if (bitmap == nullptr || bitmap->Empty())
    return QCoreApplication::translate("kapto::TPictureWidget", "No picture captured yet");
  const int width = bitmap->Image().Width();
  const int shown = image_.Stretch() ? image_.Width() : width;
  QLocale locale;  // 12,5 % where the language says so; never 1,024 pixels
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return QCoreApplication::translate("kapto::TPictureWidget", "%1 × %2 pixels, zoom %3%")
      .arg(locale.toString(width), locale.toString(bitmap->Image().Height()),
           locale.toString(width > 0 ? 100.0 * shown / width : 100.0, 'g', 4));
}

void TPictureWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // Painted in device pixels, so that on a scaled screen one picture pixel
  // still takes one screen pixel at natural size.
  const qreal ratio = devicePixelRatioF();
  // Qt tells no widget that its screen's scale changed (only that the
  // screen did): the first paint at a new ratio is where it shows. The size
  // follows once this paint is through.
  if (ratio != ratio_)
    QMetaObject::invokeMethod(this, &TPictureWidget::ImageChanged, Qt::QueuedConnection);
  painter.scale(1 / ratio, 1 / ratio);
  for (const QRect& part : event->region()) PaintPart(painter, DeviceRect(part, ratio));
}

// `part` is in device pixels. Destination pixel (x, y) shows source pixel
// (x * pw / w, y * ph / h) when stretched, (x, y) otherwise: the same
// nearest-pixel rule as the canvas.
void TPictureWidget::PaintPart(QPainter& painter, const QRect& part) {
  TBitmap* bitmap = dynamic_cast<TBitmap*>(image_.Picture().Graphic());
  if (bitmap == nullptr || bitmap->Empty()) {
    painter.fillRect(part, palette().window());
    return;
  }
  const TBitmapImage& pixels = bitmap->Image();
  const long long pw = pixels.Width(), ph = pixels.Height();
  const long long w = image_.Stretch() ? std::max(image_.Width(), 1) : pw;
  const long long h = image_.Stretch() ? std::max(image_.Height(), 1) : ph;
  const QRect shown = part.intersected(QRect(0, 0, static_cast<int>(w), static_cast<int>(h)));
  for (const QRect& rest : QRegion(part).subtracted(shown))
    painter.fillRect(rest, palette().window());
  if (shown.isEmpty()) return;

  std::vector<int> columns(static_cast<std::size_t>(shown.width()));
  for (int x = 0; x < shown.width(); ++x)
    columns[static_cast<std::size_t>(x)] = static_cast<int>((shown.left() + x) * pw / w);
  const int sx0 = columns.front();
  const int sx1 = columns.back();
  std::vector<std::uint32_t> rgb(static_cast<std::size_t>(pw));
  // One buffer for every paint: a fresh viewport-sized image per paint
  // costs more in page faults than the painting itself.
  if (buffer_.width() < shown.width() || buffer_.height() < shown.height())
    buffer_ = QImage(std::max(buffer_.width(), shown.width()),
                     std::max(buffer_.height(), shown.height()), QImage::Format_RGB32);
  QImage& out = buffer_;
  int previous = -1;
  for (int y = 0; y < shown.height(); ++y) {
    auto* line = reinterpret_cast<std::uint32_t*>(out.scanLine(y));
    const int sy = static_cast<int>((shown.top() + y) * ph / h);
    if (sy == previous) {  // a zoomed-in row repeats the one above
      std::memcpy(line, out.constScanLine(y - 1), static_cast<std::size_t>(shown.width()) * 4);
      continue;
    }
    if (pixels.Format().bitsPerPixel >= 8) {
      const int bytes = pixels.Format().bitsPerPixel / 8;
      DecodeRow(pixels.Format(), pixels.Row(sy) + static_cast<std::size_t>(sx0) * bytes,
                sx1 - sx0 + 1, rgb.data() + sx0);
    } else {
      DecodeRow(pixels.Format(), pixels.Row(sy), static_cast<int>(pw), rgb.data());
    }
    for (int x = 0; x < shown.width(); ++x)
      line[x] = 0xFF000000u | rgb[static_cast<std::size_t>(columns[static_cast<std::size_t>(x)])];
    previous = sy;
  }
  painter.drawImage(shown.topLeft(), out, QRect(QPoint(0, 0), shown.size()));
}

void TPictureWidget::mousePressEvent(QMouseEvent* event) {
  TMouseButton button;
  if (OnMouseDown && ToButton(event->button(), button))
    OnMouseDown(button, Position(event).x(), Position(event).y());
}

void TPictureWidget::mouseMoveEvent(QMouseEvent* event) {
  if (OnMouseMove) OnMouseMove(Position(event).x(), Position(event).y());
}

void TPictureWidget::mouseReleaseEvent(QMouseEvent* event) {
  TMouseButton button;
  if (OnMouseUp && ToButton(event->button(), button))
    OnMouseUp(button, Position(event).x(), Position(event).y());
}

}  // namespace kapto
