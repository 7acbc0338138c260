// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wayland/wayland_window_system.h"

#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <utility>

#include "platform/graphics/errors.h"
#include "platform/wayland/captured_picture_dc.h"
#include "platform/wayland/sway_tree.h"

namespace kapto {

namespace {

// Serves device contexts from pictures the grabber takes on request, and hides and shows the
// program's window by the means the desktop offers. GetForegroundWindow takes the window's picture
// and keeps it, and GetWindowDC hands it out, so they must be called in that order; this constant
// is the only handle they exchange. HideWindow records how the window was put away, and ShowWindow
// uses that record up to reverse it.
constexpr HWND kFocusedWindow = 1;

std::string Criteria(long long id) {
  // An id of 12 gives "[con_id=12] "; the trailing space separates it from the command appended.
  return "[con_id=" + std::to_string(id) + "] ";
}

// The program's floating window, moved to the scratchpad; none when it is
// not floating (a tiled window goes back into the layout wherever it is
// mapped) or sway would not move it.
std::optional<long long> SetAsideOnSway(const TSwayIpc& sway) {
  try {
    const std::optional<long long> window = ShownFloatingWindowOf(sway.Tree(), getpid());
    if (window) sway.Command(Criteria(*window) + "move scratchpad");
    return window;
  } catch (const EPlatformError&) {
    return std::nullopt;
  }
}

// Whether the window is back, shown from the scratchpad where it was.
bool BringBackOnSway(const TSwayIpc& sway, long long window) {
  try {
    // A scratchpad window already on the screen would be put away again.
    if (!ShowsWindowOf(sway.Tree(), getpid())) sway.Command(Criteria(window) + "scratchpad show");
    return true;
  } catch (const EPlatformError&) {
    return false;
  }
}

}  // namespace

// KWin is looked for only without sway. The test reads the member, since the parameter has been
// moved from by then; this relies on `sway_` being declared before `kwin_`.
TWaylandWindowSystem::TWaylandWindowSystem(std::unique_ptr<TScreenGrabber> grabber,
                                           std::unique_ptr<TSwayIpc> sway)
    : grabber_(std::move(grabber)),
      sway_(std::move(sway)),
      kwin_(sway_ == nullptr ? TKWinWindowScript::OfSession() : nullptr) {}

int TWaylandWindowSystem::Width() const {
  // -1 marks that GetDC has not taken a picture yet.
  return lastWidth_ >= 0 ? lastWidth_ : Primary().layout.Width();
}

int TWaylandWindowSystem::Height() const {
  return lastHeight_ >= 0 ? lastHeight_ : Primary().layout.Height();
}

std::unique_ptr<TDC> TWaylandWindowSystem::GetDC() {
  TBitmapImage picture = grabber_->GrabScreen(Primary());
  lastWidth_ = picture.Width();
  lastHeight_ = picture.Height();
  return std::make_unique<TCapturedPictureDC>(std::move(picture));
}

HWND TWaylandWindowSystem::GetForegroundWindow() {
  windowPicture_ = grabber_->GrabActiveWindow(Primary());
  return windowPicture_.Empty() ? 0 : kFocusedWindow;
}

std::unique_ptr<TDC> TWaylandWindowSystem::GetWindowDC(HWND window) {
  if (window != kFocusedWindow || windowPicture_.Empty())
    throw EPlatformError("Cannot capture the window: it is no longer there");
  // The exchange leaves an empty picture behind, so a handle works once and a second call raises
  // the error above.
  return std::make_unique<TCapturedPictureDC>(std::exchange(windowPicture_, TBitmapImage()));
}

void TWaylandWindowSystem::Sleep(unsigned milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void TWaylandWindowSystem::CheckCanCapture() {
  const std::string unavailable = grabber_->Abilities().unavailable;
  if (!unavailable.empty()) throw EPlatformError(unavailable);
}

void TWaylandWindowSystem::HideWindow(HWND, const std::function<void()>& hide) {
  if (kwin_ != nullptr) {
    minimisedOnKWin_ = kwin_->Minimise();
    // If minimising fails, the window is unmapped the ordinary way, and the flag stays false so
    // that ShowWindow maps it again.
    if (!minimisedOnKWin_) hide();
    return;
  }
  if (sway_ == nullptr) {
    hide();
    return;
  }
  setAside_ = SetAsideOnSway(*sway_);
  if (!setAside_) hide();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  // Runs after either way of hiding. At the deadline it gives up without an error, even if the
  // window still shows.
  while (ShowsWindowOf(sway_->Tree(), getpid()) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

void TWaylandWindowSystem::ShowWindow(HWND, const std::function<void()>& show) {
  // The flag is set only where `kwin_` exists, which makes the call valid. A failed Restore falls
  // through to `show`.
  if (std::exchange(minimisedOnKWin_, false) && kwin_->Restore()) return;
  const std::optional<long long> aside = std::exchange(setAside_, std::nullopt);
  // An id is held only when HideWindow had a sway connection, so `sway_` is not null here.
  if (aside && BringBackOnSway(*sway_, *aside)) return;
  show();
}

}  // namespace kapto
