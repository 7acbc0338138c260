#include "platform/wayland/wayland_window_system.h"

#include <unistd.h>

#include <chrono>
#include <thread>
#include <utility>

#include "platform/graphics/errors.h"
#include "platform/wayland/captured_picture_dc.h"
#include "platform/wayland/sway_tree.h"

namespace kapto {

namespace {

constexpr HWND kFocusedWindow = 1;

}  // namespace

TWaylandWindowSystem::TWaylandWindowSystem(std::unique_ptr<TScreenGrabber> grabber,
                                           std::unique_ptr<TSwayIpc> sway)
    : grabber_(std::move(grabber)), sway_(std::move(sway)) {}

int TWaylandWindowSystem::Width() const {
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
  return std::make_unique<TCapturedPictureDC>(std::exchange(windowPicture_, TBitmapImage()));
}

void TWaylandWindowSystem::Sleep(unsigned milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void TWaylandWindowSystem::HideWindow(HWND, const std::function<void()>& hide) {
  hide();
  if (sway_ == nullptr) return;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  while (ShowsWindowOf(sway_->Tree(), getpid()) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

}  // namespace kapto
