// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/region/region_selection.h"

#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <memory>

#include "app/region/region_drag.h"
#include "app/region/region_overlay.h"

namespace kapto {
namespace {

// The Qt screen that shows `area`: the one of the same name, else the one
// at the same place in Qt's list, else the primary one.
QScreen* QtScreenOf(const TScreenArea& area, std::size_t index) {
  const QList<QScreen*> screens = QGuiApplication::screens();
  for (QScreen* screen : screens) {
    if (screen->name().toStdString() == area.name) return screen;
  }
  if (index < static_cast<std::size_t>(screens.size())) return screens[static_cast<int>(index)];
  return QGuiApplication::primaryScreen();
}

TRect Intersection(const TRect& a, const TRect& b) {
  const TRect r = Rect(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                       std::min(a.bottom, b.bottom));
  return r.Width() > 0 && r.Height() > 0 ? r : TRect{};
}

// One choice of a region: the drag, the windows that show it, and the
// event loop that runs until the user accepts or cancels.
class TRegionSession final : public TRegionInput {
 public:
  TRegionSession(const TBitmapImage& desktop, std::vector<TScreenArea> screens)
      : whole_(Rect(0, 0, desktop.Width(), desktop.Height())), drag_(whole_) {
    if (screens.empty()) screens.push_back({"", whole_, 1});
    int left = screens.front().layout.left, top = screens.front().layout.top;
    for (const TScreenArea& s : screens) {
      left = std::min(left, s.layout.left);
      top = std::min(top, s.layout.top);
    }
    for (std::size_t i = 0; i < screens.size(); ++i) {
      const TRect& layout = screens[i].layout;
      const TRect area = Intersection(
          Rect(layout.left - left, layout.top - top, layout.right - left, layout.bottom - top),
          whole_);
      if (area.Width() == 0) continue;
      QScreen* screen = QtScreenOf(screens[i], i);
      windows_.push_back(std::make_unique<TRegionOverlay>(desktop, area, screen, drag_, *this));
      places_.push_back({screen, area, windows_.back()->Enlarged()});
    }
    StartAtTheCursor();
  }

  std::optional<TRect> Run() {
    if (windows_.empty()) return std::nullopt;
    for (auto& window : windows_) window->ShowOverScreen();
    loop_.exec();
    return result_;
  }

  void PointerMoved(TPoint at) override {
    drag_.MoveTo(at);
    Changed();
  }

  void Pressed(Qt::MouseButton button, TPoint at) override {
    if (button == Qt::RightButton) return Finish(std::nullopt);
    if (button != Qt::LeftButton) return;
    drag_.MoveTo(at);
    drag_.Start();
    Changed();
  }

  void Released(Qt::MouseButton button, TPoint at) override {
    if (button != Qt::LeftButton || !drag_.Dragging()) return;
    drag_.MoveTo(at);
    drag_.End();
    Changed();
  }

  void DoubleClicked(Qt::MouseButton button, TPoint /*at*/) override {
    if (button == Qt::LeftButton) Accept();
  }

  // Keys: arrows move the pointer by a device pixel of the screen it is on
  // (with Shift by ten), Space
  // starts a drag at the pointer and ends it, Return or Enter takes the
  // selection (ending a drag in progress), Escape cancels.
  void KeyPressed(int key, Qt::KeyboardModifiers modifiers) override {
    const int step = (modifiers & Qt::ShiftModifier ? 10 : 1) * EnlargedAt(drag_.Pointer());
    switch (key) {
      case Qt::Key_Escape:
        return Finish(std::nullopt);
      case Qt::Key_Return:
      case Qt::Key_Enter:
        return Accept();
      case Qt::Key_Space:
        if (drag_.Dragging())
          drag_.End();
        else
          drag_.Start();
        break;
      case Qt::Key_Left:
        drag_.MoveBy(-step, 0);
        break;
      case Qt::Key_Right:
        drag_.MoveBy(step, 0);
        break;
      case Qt::Key_Up:
        drag_.MoveBy(0, -step);
        break;
      case Qt::Key_Down:
        drag_.MoveBy(0, step);
        break;
      default:
        return;
    }
    Changed();
  }

  void Closed() override { Finish(std::nullopt); }

 private:
  // Keyboard users start where the desktop's pointer is, when Qt knows it
  // (not on Wayland), else in the middle of the first screen.
  void StartAtTheCursor() {
    if (places_.empty()) return;
    const QPoint cursor = QCursor::pos();
    for (const TPlace& place : places_) {
      if (place.screen && place.screen->geometry().contains(cursor)) {
        const QPointF device =
            QPointF(cursor - place.screen->geometry().topLeft()) * place.screen->devicePixelRatio();
        drag_.MoveTo({place.area.left + static_cast<int>(device.x()) * place.enlarged,
                      place.area.top + static_cast<int>(device.y()) * place.enlarged});
        return;
      }
    }
    // On a device pixel's first picture pixel, as a pointer would be.
    const TPlace& first = places_.front();
    const int e = first.enlarged;
    drag_.MoveTo({first.area.left + first.area.Width() / 2 / e * e,
                  first.area.top + first.area.Height() / 2 / e * e});
  }

  // Picture pixels per device pixel where `at` is: a screen of a smaller
  // scale than another is held enlarged in the picture. A point on the
  // edge two screens share counts as the first one's.
  int EnlargedAt(TPoint at) const {
    for (const TPlace& place : places_) {
      const TRect& a = place.area;
      if (at.x >= a.left && at.x <= a.right && at.y >= a.top && at.y <= a.bottom)
        return place.enlarged;
    }
    return 1;
  }

  void Accept() {
    if (const std::optional<TRect> chosen = drag_.Accept()) return Finish(chosen);
    Changed();
  }

  void Finish(std::optional<TRect> result) {
    result_ = result;
    for (auto& window : windows_) window->hide();
    loop_.quit();
  }

  void Changed() {
    for (auto& window : windows_) window->DragChanged();
  }

  TRect whole_;
  TRegionDrag drag_;
  std::vector<std::unique_ptr<TRegionOverlay>> windows_;
  struct TPlace {
    QScreen* screen;
    TRect area;    // in the picture
    int enlarged;  // picture pixels per device pixel, across and down
  };
  std::vector<TPlace> places_;
  QEventLoop loop_;
  std::optional<TRect> result_;
};

}  // namespace

std::optional<TRect> SelectRegion(const TBitmapImage& desktop,
                                  const std::vector<TScreenArea>& screens) {
  if (desktop.Empty()) return std::nullopt;
  TRegionSession chooser(desktop, screens);
  return chooser.Run();
}

}  // namespace kapto
