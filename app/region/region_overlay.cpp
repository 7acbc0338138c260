// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/region/region_overlay.h"

#include <QCoreApplication>

#include <QCloseEvent>
#include <QCursor>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/graphics/pixel_rows.h"
#include "platform/session/window_system_choice.h"

namespace kapto {
namespace {

// The magnifier shows this many device pixels across, the pointer's in the
// middle.
constexpr int kMagnifiedPixels = 17;
const QColor kDim(0, 0, 0, 100);              // over what lies outside the selection
const QColor kCrosshair(255, 255, 255, 150);  // light on the dimmed picture
const QColor kTextBox(0, 0, 0, 210);
const QColor kOutsidePicture(64, 64, 64);

const char* const kHintText = QT_TRANSLATE_NOOP(
    "kapto::TRegionOverlay",
    "Drag a rectangle, or move with the arrow keys (Shift: ten pixels) and press Space at "
    "each corner.\nReturn or a double click takes it; Escape or a right click cancels.");

// The hint in the user's language.
QString Hint() {
  return QCoreApplication::translate("kapto::TRegionOverlay", kHintText);
}

// Logical pixels (Qt's) to the device pixels they cover, outward.
QRect ToDevice(const QRect& logical, qreal ratio) {
  const int left = static_cast<int>(std::floor(logical.left() * ratio));
  const int top = static_cast<int>(std::floor(logical.top() * ratio));
  const int right = static_cast<int>(std::ceil((logical.left() + logical.width()) * ratio));
  const int bottom = static_cast<int>(std::ceil((logical.top() + logical.height()) * ratio));
  return {left, top, right - left, bottom - top};
}

// Device pixels to the logical pixels that cover them, outward, with one
// to spare against rounding on fractional scales.
QRect ToLogical(const QRect& device, qreal ratio) {
  const int left = static_cast<int>(std::floor(device.left() / ratio));
  const int top = static_cast<int>(std::floor(device.top() / ratio));
  const int right = static_cast<int>(std::ceil((device.left() + device.width()) / ratio));
  const int bottom = static_cast<int>(std::ceil((device.top() + device.height()) / ratio));
  return QRect(left, top, right - left, bottom - top).adjusted(-1, -1, 1, 1);
}

QRectF ToLogicalF(const QRect& device, qreal ratio) {
  return {device.left() / ratio, device.top() / ratio, device.width() / ratio,
          device.height() / ratio};
}

// The frame of `inner` `width` pixels wide, just outside it.
QRegion Ring(const QRect& inner, int width) {
  return QRegion(inner.adjusted(-width, -width, width, width)).subtracted(inner);
}

void Fill(QPainter& painter, const QRegion& region, const QColor& color) {
  for (const QRect& r : region) painter.fillRect(r, color);
}

// `a` / `b` rounded down, also below zero (b > 0).
int FloorDivide(int a, int b) {
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// How many times the picture enlarges a screen that shows `area` of it: the
// largest whole factor by which `area` holds the screen's device pixels.
int Enlargement(const TRect& area, const QScreen* screen) {
  if (screen == nullptr) return 1;
  const QSize device = screen->geometry().size() * screen->devicePixelRatio();
  if (device.isEmpty()) return 1;
  return std::max(1, std::min(area.Width() / device.width(), area.Height() / device.height()));
}

// `box` moved into `bounds` as far as it fits.
QRect KeptInside(QRect box, const QRect& bounds) {
  box.moveLeft(std::clamp(box.left(), bounds.left(),
                          std::max(bounds.left(), bounds.right() + 1 - box.width())));
  box.moveTop(std::clamp(box.top(), bounds.top(),
                         std::max(bounds.top(), bounds.bottom() + 1 - box.height())));
  return box;
}

}  // namespace

TRegionOverlay::TRegionOverlay(const TBitmapImage& desktop, TRect area, QScreen* screen,
                               const TRegionDrag& drag, TRegionInput& input)
    : desktop_(desktop),
      area_(area),
      whole_(Rect(0, 0, desktop.Width(), desktop.Height())),
      enlarged_(Enlargement(area, screen)),
      screen_(screen),
      drag_(drag),
      input_(input) {
  Qt::WindowFlags flags = Qt::Window | Qt::FramelessWindowHint;
  // On X11 the window manager is bypassed (an override-redirect window): no
  // frame, no placement of its own, above the others with or without a
  // window manager. A Wayland compositor shows a full-screen window above
  // the others of its output.
  if (!IsWaylandSession()) flags |= Qt::BypassWindowManagerHint | Qt::WindowStaysOnTopHint;
  setWindowFlags(flags);
  setWindowTitle("Kapto Region");
  setAccessibleName(QCoreApplication::translate("kapto::TRegionOverlay", "Region selection"));
  setAccessibleDescription(Hint().replace('\n', ' '));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  // The crosshair stands for the pointer: the keys move it where the
  // desktop's pointer cannot follow (a Wayland client cannot move it). The
  // pointer is hidden by a clear picture: Qt's blank cursor leaves a Wayland
  // compositor's own pointer shown over a window that set none before.
  QPixmap clear(16, 16);
  clear.fill(Qt::transparent);
  setCursor(QCursor(clear, 0, 0));
}

void TRegionOverlay::ShowOverScreen() {
  create();
  window_ = windowHandle();
  window_->installEventFilter(this);
  if (screen_) {
    window_->setScreen(screen_);
    setGeometry(screen_->geometry());
  }
  shown_ = Layout();
  if (IsWaylandSession())
    showFullScreen();
  else
    show();
  raise();
  activateWindow();
  setFocus();
}

void TRegionOverlay::DragChanged() {
  TLayout now = Layout();
  if (now == shown_) return;
  const qreal ratio = devicePixelRatioF();
  for (const QRect& r : Changed(shown_, now)) update(ToLogical(r, ratio));
  shown_ = std::move(now);
}

bool TRegionOverlay::event(QEvent* event) {
  // Every key goes to the selection: Tab moves no focus here.
  if (event->type() == QEvent::KeyPress) {
    keyPressEvent(static_cast<QKeyEvent*>(event));
    return true;
  }
  return QWidget::event(event);
}

// The window's own mouse events carry the exact position; the widget's are
// rounded to logical pixels, which on a scaled screen skips device pixels.
bool TRegionOverlay::eventFilter(QObject* watched, QEvent* event) {
  if (watched != window_) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseMove:
      input_.PointerMoved(ToPicture(static_cast<QMouseEvent*>(event)->position()));
      break;
    // A pointer that comes onto the window brings its position along, with
    // no move of its own (a Wayland pointer over a window just shown).
    case QEvent::Enter:
      input_.PointerMoved(ToPicture(static_cast<QEnterEvent*>(event)->position()));
      break;
    case QEvent::MouseButtonPress: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      input_.Pressed(mouse->button(), ToPicture(mouse->position()));
      break;
    }
    case QEvent::MouseButtonRelease: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      input_.Released(mouse->button(), ToPicture(mouse->position()));
      break;
    }
    case QEvent::MouseButtonDblClick: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      input_.DoubleClicked(mouse->button(), ToPicture(mouse->position()));
      break;
    }
    case QEvent::Expose:
      TakeKeyboard();
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

void TRegionOverlay::keyPressEvent(QKeyEvent* event) {
  TakeKeyboard();
  input_.KeyPressed(event->key(), event->modifiers());
}

void TRegionOverlay::closeEvent(QCloseEvent* event) {
  event->ignore();
  input_.Closed();
}

// On X11 the window takes every key while it is shown: an override-redirect
// window gets the focus only by asking, and a window manager may hand it on.
// The grab needs the window mapped, so it is tried until it holds.
void TRegionOverlay::TakeKeyboard() {
  if (keyboardTaken_ || IsWaylandSession() || !window_ || !window_->isExposed()) return;
  keyboardTaken_ = window_->setKeyboardGrabEnabled(true);
}

TPoint TRegionOverlay::ToPicture(QPointF logical) const {
  // Half a thousandth absorbs the rounding of the logical position's
  // division by a fractional scale.
  const QPointF device = logical * devicePixelRatioF();
  return {area_.left + static_cast<int>(std::floor(device.x() + 5e-4)) * enlarged_,
          area_.top + static_cast<int>(std::floor(device.y() + 5e-4)) * enlarged_};
}

QRect TRegionOverlay::Bounds() const {
  return ToWindow(area_);
}

QPoint TRegionOverlay::ToWindow(TPoint at) const {
  return {FloorDivide(at.x - area_.left, enlarged_), FloorDivide(at.y - area_.top, enlarged_)};
}

QRect TRegionOverlay::ToWindow(const TRect& picture) const {
  const QPoint first = ToWindow(TPoint{picture.left, picture.top});
  const QPoint end =
      ToWindow(TPoint{picture.right + enlarged_ - 1, picture.bottom + enlarged_ - 1});
  return {first, QSize(end.x() - first.x(), end.y() - first.y())};
}

int TRegionOverlay::Line() const {
  return std::max(1, static_cast<int>(devicePixelRatioF()));
}

TRegionOverlay::TLayout TRegionOverlay::Layout() const {
  TLayout layout;
  if (const std::optional<TRect> chosen = drag_.Shown()) {
    layout.selection = ToWindow(*chosen);
    layout.size = SizeBox(*chosen, *layout.selection);
  }
  layout.pointer = PointerShown();
  if (layout.pointer) layout.magnifier = MagnifierBox(*layout.pointer, layout.selection);
  layout.hint = HintBox(layout.pointer, layout.selection);
  return layout;
}

// The size sits below the selection's outline, against its right edge, in
// the window that holds that corner; above it where there is no room below,
// inside it where there is none above either.
QRect TRegionOverlay::SizeBox(const TRect& chosen, const QRect& selection) const {
  const QRect bounds = Bounds();
  const QPoint corner = selection.bottomRight();
  if (!bounds.contains(corner)) return {};
  const qreal ratio = devicePixelRatioF();
  const int line = Line();
  const QSize text = QFontMetrics(font()).size(0, SizeText(chosen));
  QRect box(0, 0, static_cast<int>(std::ceil((text.width() + 10) * ratio)),
            static_cast<int>(std::ceil((text.height() + 4) * ratio)));
  const int gap = 2 * line + static_cast<int>(4 * ratio);
  box.moveTopRight({selection.right() + 2 * line, selection.bottom() + 1 + gap});
  if (box.bottom() > bounds.bottom()) box.moveBottom(selection.top() - 1 - gap);
  if (box.top() < bounds.top()) box.moveBottom(selection.bottom() - gap);
  return KeptInside(box, bounds);
}

// A pointer on the edge between two screens belongs to the one right of or
// below it; on the picture's own far edge, to the screen there.
std::optional<QPoint> TRegionOverlay::PointerShown() const {
  const QRect bounds = Bounds();
  const QPoint pointer = ToWindow(drag_.Pointer());
  const bool here = pointer.x() >= 0 && pointer.y() >= 0 &&
                    (pointer.x() < bounds.width() || area_.right == whole_.right) &&
                    (pointer.y() < bounds.height() || area_.bottom == whole_.bottom) &&
                    pointer.x() <= bounds.width() && pointer.y() <= bounds.height();
  if (!here) return std::nullopt;
  return pointer;
}

// Beside the pointer, away from the selection where there is room, else
// beside the selection near the pointer; with its caption below.
QRect TRegionOverlay::MagnifierBox(QPoint pointer, const std::optional<QRect>& selection) const {
  const qreal ratio = devicePixelRatioF();
  const QRect bounds = Bounds();
  const int cell = std::max(3, static_cast<int>(std::lround(7 * ratio)));
  const int side = kMagnifiedPixels * cell + 2 * Line();
  const int caption = static_cast<int>(std::ceil((QFontMetrics(font()).height() + 4) * ratio));
  const int offset = static_cast<int>(24 * ratio);
  std::vector<int> lefts = {pointer.x() + offset, pointer.x() - offset - side};
  std::vector<int> tops = {pointer.y() + offset, pointer.y() - offset - side - caption};
  if (selection) {
    lefts.push_back(selection->right() + 1 + offset);
    lefts.push_back(selection->left() - offset - side);
    tops.push_back(selection->bottom() + 1 + offset);
    tops.push_back(selection->top() - offset - side - caption);
  }
  const auto fits = [&](const QRect& box) {
    return bounds.contains(box) && !(selection && box.intersects(*selection));
  };
  for (std::size_t i = 0; i < lefts.size() * tops.size(); ++i) {
    const QRect box(lefts[i % lefts.size()], tops[i / lefts.size()], side, side + caption);
    if (fits(box)) return box;
  }
  return KeptInside(QRect(lefts[0], tops[0], side, side + caption), bounds);
}

// The hint at the top, else at the bottom, out of the way of the pointer
// and the selection; nothing where it finds no room.
QRect TRegionOverlay::HintBox(const std::optional<QPoint>& pointer,
                              const std::optional<QRect>& selection) const {
  const qreal ratio = devicePixelRatioF();
  const QRect bounds = Bounds();
  const QSize text = QFontMetrics(font()).size(0, Hint());
  QRect hint(0, 0, static_cast<int>(std::ceil((text.width() + 16) * ratio)),
             static_cast<int>(std::ceil((text.height() + 8) * ratio)));
  const int margin = static_cast<int>(16 * ratio);
  hint.moveLeft((bounds.width() - hint.width()) / 2);
  for (const int top : {margin, bounds.height() - margin - hint.height()}) {
    hint.moveTop(top);
    const QRect clear = hint.adjusted(-margin, -margin, margin, margin);
    if (!(pointer && clear.contains(*pointer)) && !(selection && clear.intersects(*selection)))
      return hint;
  }
  return {};
}

// What differs between two layouts: where the selection grew or shrank and
// every decoration of either.
QRegion TRegionOverlay::Changed(const TLayout& from, const TLayout& to) const {
  const QRegion before = from.selection ? QRegion(*from.selection) : QRegion();
  const QRegion after = to.selection ? QRegion(*to.selection) : QRegion();
  return before.xored(after).united(Decorations(from)).united(Decorations(to));
}

QRegion TRegionOverlay::Decorations(const TLayout& layout) const {
  const int line = Line();
  QRegion region;
  if (layout.selection) region += Ring(*layout.selection, 2 * line);
  if (layout.pointer) {
    region += QRect(layout.pointer->x(), 0, line, Bounds().height());
    region += QRect(0, layout.pointer->y(), Bounds().width(), line);
  }
  region += layout.magnifier;
  region += layout.size;
  region += layout.hint;
  return region;
}

void TRegionOverlay::paintEvent(QPaintEvent* event) {
  TakeKeyboard();
  const qreal ratio = devicePixelRatioF();
  const int line = Line();
  // Laid out afresh: the scale may have changed since the last change of
  // the drag (a Wayland window learns its output's scale once shown).
  shown_ = Layout();
  const TLayout& layout = shown_;
  QPainter painter(this);
  painter.save();
  // Drawn in device pixels: the picture's pixels land on the screen's ones.
  painter.scale(1 / ratio, 1 / ratio);
  const QRect dirty = ToDevice(event->rect(), ratio);
  QRegion exposed;
  for (const QRect& part : event->region()) {
    PaintPicture(painter, ToDevice(part, ratio) & Bounds());
    exposed += ToDevice(part, ratio);
  }
  Fill(painter, QRegion(dirty).subtracted(Bounds()), Qt::black);

  QRegion outside(dirty);
  if (layout.selection) outside -= *layout.selection;
  Fill(painter, outside, kDim);
  if (layout.pointer) {
    QRegion crosshair = QRegion(layout.pointer->x(), 0, line, Bounds().height()) +
                        QRegion(0, layout.pointer->y(), Bounds().width(), line);
    if (layout.selection) crosshair -= *layout.selection;
    Fill(painter, crosshair.intersected(dirty), kCrosshair);
  }
  if (layout.selection) {
    Fill(painter, Ring(*layout.selection, line), Qt::white);
    Fill(painter, Ring(layout.selection->adjusted(-line, -line, line, line), line), Qt::black);
  }
  painter.restore();

  if (!layout.hint.isEmpty()) PaintText(painter, layout.hint, Hint());
  const std::optional<TRect> chosen = drag_.Shown();
  if (!layout.size.isEmpty() && chosen) PaintText(painter, layout.size, SizeText(*chosen));
  if (layout.pointer) PaintMagnifier(painter, layout, exposed);
}

void TRegionOverlay::PaintMagnifier(QPainter& painter, const TLayout& layout,
                                    const QRegion& exposed) const {
  const qreal ratio = devicePixelRatioF();
  const int line = Line();
  const QRect box = layout.magnifier;
  const int cell = (box.width() - 2 * line) / kMagnifiedPixels;
  const QRect grid(box.left() + line, box.top() + line, kMagnifiedPixels * cell,
                   kMagnifiedPixels * cell);
  painter.save();
  painter.scale(1 / ratio, 1 / ratio);
  painter.fillRect(box, Qt::black);
  const QPoint first = *layout.pointer - QPoint(kMagnifiedPixels / 2, kMagnifiedPixels / 2);
  // The columns that lie on the picture, read once a row, of the rows this
  // paint shows.
  const int from = std::max(0, -first.x());
  const int to = std::min(kMagnifiedPixels, Bounds().width() - first.x());
  std::array<std::uint32_t, kMagnifiedPixels> rgb{};
  for (int row = 0; row < kMagnifiedPixels; ++row) {
    const int top = grid.top() + row * cell;
    if (!exposed.intersects(QRect(grid.left(), top, grid.width(), cell))) continue;
    const int y = first.y() + row;
    const bool onPicture = y >= 0 && y < Bounds().height() && from < to;
    if (onPicture) DecodeRow(first.x() + from, y, to - from, rgb.data() + from);
    for (int column = 0; column < kMagnifiedPixels; ++column) {
      const bool shown = onPicture && column >= from && column < to;
      const QColor color = shown ? QColor(QRgb(rgb[column])) : kOutsidePicture;
      painter.fillRect(grid.left() + column * cell, top, cell, cell, color);
    }
  }
  const QRect middle(grid.left() + kMagnifiedPixels / 2 * cell,
                     grid.top() + kMagnifiedPixels / 2 * cell, cell, cell);
  Fill(painter, Ring(middle, line), Qt::white);
  Fill(painter, Ring(middle.adjusted(-line, -line, line, line), line), Qt::black);
  painter.restore();
  const QRect caption(box.left(), grid.bottom() + 1, box.width(), box.bottom() - grid.bottom());
  PaintText(painter, caption, PositionText());
}

// The picture is converted for Qt a few rows at a time, straight from the
// frozen picture: no second copy of a whole screen is made, and the rows
// are still in the cache when they are drawn.
void TRegionOverlay::PaintPicture(QPainter& painter, const QRect& part) {
  constexpr int kStripRows = 16;
  if (part.isEmpty()) return;
  if (strip_.width() < part.width())
    strip_ = QImage(Bounds().width(), kStripRows, QImage::Format_RGB32);
  for (int top = part.top(); top <= part.bottom(); top += kStripRows) {
    const int rows = std::min(kStripRows, part.bottom() + 1 - top);
    for (int r = 0; r < rows; ++r) {
      auto* line = reinterpret_cast<std::uint32_t*>(strip_.scanLine(r));
      DecodeRow(part.left(), top + r, part.width(), line);
      // Qt's RGB32 wants its unused byte at 0xFF: a Wayland surface may take
      // it for transparency.
      for (int x = 0; x < part.width(); ++x) line[x] |= 0xFF000000u;
    }
    painter.drawImage(QPoint(part.left(), top), strip_, QRect(0, 0, part.width(), rows));
  }
}

// What the `width` device pixels from (x, y) of this window show, as
// 0x00RRGGBB: the picture's pixels, or of an enlarged screen the top-left
// pixel of each block. Only the picture's pixels from the first shown to
// the last are read.
void TRegionOverlay::DecodeRow(int x, int y, int width, std::uint32_t* out) const {
  if (width <= 0) return;
  const TDeviceFormat& format = desktop_.Format();
  const std::uint8_t* row = desktop_.Row(area_.top + y * enlarged_);
  const int left = area_.left + x * enlarged_;
  // Pixels smaller than a byte are read from the first one of left's byte.
  const int bits = format.bitsPerPixel;
  const int perByte = bits < 8 ? 8 / bits : 1;
  const int skip = left % perByte;
  const std::size_t offset = bits < 8 ? static_cast<std::size_t>(left / perByte)
                                      : static_cast<std::size_t>(left) * (bits / 8);
  if (skip == 0 && enlarged_ == 1) {
    kapto::DecodeRow(format, row + offset, width, out);
    return;
  }
  std::vector<std::uint32_t> span(static_cast<std::size_t>(skip + (width - 1) * enlarged_ + 1));
  kapto::DecodeRow(format, row + offset, static_cast<int>(span.size()), span.data());
  for (int i = 0; i < width; ++i) out[i] = span[static_cast<std::size_t>(skip + i * enlarged_)];
}

void TRegionOverlay::PaintText(QPainter& painter, const QRect& box, const QString& text) const {
  const qreal ratio = devicePixelRatioF();
  painter.save();
  painter.scale(1 / ratio, 1 / ratio);
  painter.fillRect(box, kTextBox);
  painter.restore();
  painter.setPen(Qt::white);
  painter.drawText(ToLogicalF(box, ratio), Qt::AlignCenter, text);
}

QString TRegionOverlay::SizeText(const TRect& chosen) const {
  return QString("%1 \u00d7 %2").arg(chosen.Width()).arg(chosen.Height());
}

QString TRegionOverlay::PositionText() const {
  return QString("%1, %2").arg(drag_.Pointer().x).arg(drag_.Pointer().y);
}

}  // namespace kapto
