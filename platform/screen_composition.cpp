// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/screen_composition.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/graphics/errors.h"

namespace kapto {

namespace {

// Places several screens on one canvas and copies their pixels there. PlaceScreens does the
// geometry alone; ComposeScreens calls it, moves every place by the top-left of the enclosing box
// so that the picture starts at 0, 0, and hands each screen to Blit, which enlarges and clips.
// ScreensInPicture applies the same shift to the screen descriptions, so the two agree only while
// both rest on PlaceScreens. CutArea reuses Blit unscaled, with an offset that moves the wanted
// corner to 0, 0.
TRect Intersection(const TRect& a, const TRect& b) {
  const TRect r = Rect(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                       std::min(a.bottom, b.bottom));
  // Rectangles that merely touch have no overlap: 0..10 and 10..20 give left = right = 10, and
  // TRect{} comes back.
  return r.left < r.right && r.top < r.bottom ? r : TRect{};
}

int Round(double v) {
  return static_cast<int>(std::lround(v));
}

// `from` (device pixels, `bytes` per pixel) enlarged `factor` times, its
// top-left at `at` of `into`, cut to `limit` (coordinates of `into`).
void Blit(const TBitmapImage& from, int factor, TPoint at, const TRect& limit, TBitmapImage& into) {
  const int bytes = from.Format().bitsPerPixel / 8;
  // Clipping to the enlarged source, the limit and the canvas at once keeps every row and column
  // below inside both images, and keeps y - at.y and x - at.x from going negative, so the
  // divisions round down.
  const TRect target =
      Intersection(Rect(at.x, at.y, at.x + from.Width() * factor, at.y + from.Height() * factor),
                   Intersection(limit, Rect(0, 0, into.Width(), into.Height())));
  for (int y = target.top; y < target.bottom; ++y) {
    const std::uint8_t* in = from.Row((y - at.y) / factor);
    std::uint8_t* out = into.Row(y);
    if (factor == 1) {
      std::memcpy(out + static_cast<std::size_t>(target.left) * bytes,
                  in + static_cast<std::size_t>(target.left - at.x) * bytes,
                  static_cast<std::size_t>(target.Width()) * bytes);
      continue;
    }
    // Each target pixel looks up its source pixel: with at.x = 4 and factor 2, columns 6 and 7
    // both read source column 1.
    for (int x = target.left; x < target.right; ++x)
      std::memcpy(out + static_cast<std::size_t>(x) * bytes,
                  in + static_cast<std::size_t>((x - at.x) / factor) * bytes,
                  static_cast<std::size_t>(bytes));
  }
}

}  // namespace

TScreenPlaces PlaceScreens(const std::vector<TScreenArea>& screens) {
  TScreenPlaces result;
  // The steps below dereference the largest and the first element, so an empty list has to leave
  // here, with no places and an empty box.
  if (screens.empty()) return result;
  const auto largest =
      std::max_element(screens.begin(), screens.end(),
                       [](const auto& a, const auto& b) { return a.scale < b.scale; });
  const bool mixed = std::any_of(screens.begin(), screens.end(),
                                 [&](const auto& s) { return s.scale != largest->scale; });
  result.scale = largest->scale;
  for (const TScreenArea& s : screens) {
    TRect place = s.layout;
    if (mixed) {
      // A scale-1 screen spanning 0..1920 beside a scale-2 one gets k = 2 and the place 0..3840.
      // Edges are rounded, not sizes, so screens of one scale that share an edge still share it.
      const double k = result.scale / s.scale;
      place = Rect(Round(s.layout.left * k), Round(s.layout.top * k), Round(s.layout.right * k),
                   Round(s.layout.bottom * k));
    }
    result.places.push_back(place);
  }
  // The box grows from the first place rather than from zero, which would pull the origin in: a
  // lone screen starting at 100 keeps whole.left = 100.
  result.whole = result.places.front();
  for (const TRect& p : result.places)
    result.whole =
        Rect(std::min(result.whole.left, p.left), std::min(result.whole.top, p.top),
             std::max(result.whole.right, p.right), std::max(result.whole.bottom, p.bottom));
  return result;
}

std::vector<TScreenArea> ScreensInPicture(std::vector<TScreenArea> screens) {
  const TScreenPlaces layout = PlaceScreens(screens);
  for (std::size_t i = 0; i < screens.size(); ++i) {
    const TRect& p = layout.places[i];
    screens[i].layout = Rect(p.left - layout.whole.left, p.top - layout.whole.top,
                             p.right - layout.whole.left, p.bottom - layout.whole.top);
  }
  return screens;
}

TBitmapImage ComposeScreens(const std::vector<TScreenPicture>& screens) {
  if (screens.empty()) throw EPlatformError("Cannot capture the screens: there is none");
  std::vector<TScreenArea> areas;
  for (const TScreenPicture& s : screens) {
    // Blit copies whole bytes and takes the pixel size from its source, so every picture must
    // match the first one and fill full bytes per pixel.
    if (s.picture.Format().bitsPerPixel != screens.front().picture.Format().bitsPerPixel ||
        s.picture.Format().bitsPerPixel % 8 != 0)
      throw EPlatformError("Cannot capture the screens: their pixels differ in layout");
    areas.push_back(s.screen);
  }
  const TScreenPlaces layout = PlaceScreens(areas);
  const TRect& whole = layout.whole;
  TBitmapImage picture(whole.Width(), whole.Height(), screens.front().picture.Format(),
                       screens.front().picture.Kind());
  for (std::size_t i = 0; i < screens.size(); ++i) {
    const TBitmapImage& from = screens[i].picture;
    const TRect place =
        Rect(layout.places[i].left - whole.left, layout.places[i].top - whole.top,
             layout.places[i].right - whole.left, layout.places[i].bottom - whole.top);
    // An empty picture would make the factor below divide by zero; its place stays unpainted.
    if (from.Empty()) continue;
    // The picture's own size counts, not the layout's: a compositor's
    // rounding must not stretch or squeeze a screen.
    const int factor =
        std::max(1, std::min(place.Width() / from.Width(), place.Height() / from.Height()));
    // Unscaled, a screen is never cut: a compositor's rounding may make its
    // picture a pixel larger than its place.
    Blit(from, factor, TPoint{place.left, place.top},
         factor == 1 ? Rect(0, 0, picture.Width(), picture.Height()) : place, picture);
  }
  return picture;
}

TBitmapImage CutArea(const TBitmapImage& picture, const TRect& area) {
  const TRect wanted = Normalized(area);
  TBitmapImage cut(wanted.Width(), wanted.Height(), picture.Format(), picture.Kind());
  // With wanted.left = 10, source column 10 lands in column 0; with -5, source column 0 lands in
  // column 5 and the columns before it are left untouched.
  Blit(picture, 1, TPoint{-wanted.left, -wanted.top}, Rect(0, 0, cut.Width(), cut.Height()), cut);
  return cut;
}

}  // namespace kapto
