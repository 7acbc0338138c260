// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wayland/grabber_choice.h"

#include "platform/graphics/errors.h"
#include "platform/wayland/kwin_grabber.h"
#include "platform/wayland/portal_grabber.h"
#include "platform/wayland/screencopy_grabber.h"

namespace kapto {

namespace {

// Finds out which capture services the session offers, settles on one kind of grabber for the
// desktop and one for the focused window, and makes both. ChooseGrabbers does the probing and the
// making, while PlanGrabbers decides from its arguments alone and talks to no service. The text
// below is used twice: TNoGrabber throws it at a capture, and ChooseGrabbers returns it when the
// plan has no desktop grabber.
const char* const NoCapturePath =
    "Cannot capture the screen: this desktop offers no capture path (no wlroots screencopy, no "
    "KWin screenshot service, no desktop portal Screenshot)";

// The grabber of a desktop that offers no way to take pictures of it.
class TNoGrabber final : public TCompositorGrabber {
 public:
  TBitmapImage GrabScreen(const TScreenArea&) override { Raise(); }
  TBitmapImage GrabActiveWindow(const TScreenArea&) override { Raise(); }

 private:
  // Being [[noreturn]], it lets both overrides end without a picture to return.
  [[noreturn]] static void Raise() { throw EPlatformError(NoCapturePath); }
};

bool Offers(const TCaptureServices& offered, TGrabberKind kind) {
  switch (kind) {
    case TGrabberKind::Screencopy:
      return offered.screencopy;
    case TGrabberKind::KWin:
      return offered.kwin;
    case TGrabberKind::Portal:
      return offered.portal;
    case TGrabberKind::None:
      break;
  }
  return false;
}

TGrabberKind Fallback(const TCaptureServices& offered) {
  if (offered.kwin) return TGrabberKind::KWin;
  if (offered.portal) return TGrabberKind::Portal;
  return TGrabberKind::None;
}

// The compositor's screencopy, or none when it offers none or cannot be
// reached (the other services may still work).
std::shared_ptr<TScreencopyGrabber> OpenScreencopy() {
  try {
    return TScreencopyGrabber::Open(TSwayIpc::OfSession());
  } catch (const EPlatformError&) {
    return nullptr;
  }
}

}  // namespace

TGrabberPlan PlanGrabbers(const TCaptureServices& offered, std::optional<TGrabberKind> forced) {
  if (forced) {
    if (!Offers(offered, *forced)) return {};
    // Screencopy learns the focused window from sway alone. Forced without sway it gives
    // {Screencopy, None}: a forced choice never falls back to another service.
    const bool names = *forced != TGrabberKind::Screencopy || offered.sway;
    return {*forced, names ? *forced : TGrabberKind::None};
  }
  // The two halves may differ: screencopy and portal without sway or KWin give {Screencopy,
  // Portal}.
  if (offered.screencopy)
    return {TGrabberKind::Screencopy, offered.sway ? TGrabberKind::Screencopy : Fallback(offered)};
  return {Fallback(offered), Fallback(offered)};
}

TGrabbers ChooseGrabbers(std::optional<TGrabberKind> forced) {
  std::shared_ptr<TScreencopyGrabber> screencopy = OpenScreencopy();
  TCaptureServices offered;
  offered.screencopy = screencopy != nullptr;
  offered.sway = screencopy != nullptr && screencopy->KnowsFocusedWindow();
  // KWin and the portal are probed even when screencopy opened, because the window may still need
  // one of them.
  offered.kwin = KWinScreenShotAvailable();
  offered.portal = PortalAvailable();
  const TGrabberPlan plan = PlanGrabbers(offered, forced);
  // A plan of Screencopy for both halves shares the one object opened above; the other kinds get a
  // new object at each call.
  auto make = [&](TGrabberKind kind) -> std::shared_ptr<TCompositorGrabber> {
    switch (kind) {
      case TGrabberKind::Screencopy:
        return screencopy;
      case TGrabberKind::KWin:
        return std::make_shared<TKWinGrabber>();
      case TGrabberKind::Portal:
        return std::make_shared<TPortalGrabber>();
      case TGrabberKind::None:
        break;
    }
    return std::make_shared<TNoGrabber>();
  };
  // The portal does not count, since there the user picks the window in a dialog.
  const bool windowKnown =
      plan.window == TGrabberKind::Screencopy || plan.window == TGrabberKind::KWin;
  return {make(plan.desktop), make(plan.window), windowKnown,
          plan.desktop == TGrabberKind::None ? NoCapturePath : ""};
}

}  // namespace kapto
