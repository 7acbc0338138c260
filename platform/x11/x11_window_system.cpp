// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11/x11_window_system.h"

#include <chrono>
#include <cstring>
#include <thread>

#include "platform/x11/monitor_list.h"
#include "platform/x11/root_visual_format.h"
#include "platform/x11/top_level_window.h"
#include "platform/x11/x11_dc.h"

namespace kapto {

namespace {

// The window a WINDOW property names; none when it is not set.
xcb_window_t NamedWindow(const xcb_get_property_reply_t& reply) {
  if (reply.type != XCB_ATOM_WINDOW || xcb_get_property_value_length(&reply) < 4) return XCB_NONE;
  xcb_window_t window;
  std::memcpy(&window, xcb_get_property_value(&reply), sizeof window);
  return window;
}

}  // namespace

TX11WindowSystem::TX11WindowSystem(const char* display)
    : connection_(display),
      screen_(connection_.Screen()),
      format_(RootVisualFormat(connection_.get(), screen_)),
      primary_(PrimaryOf(ListMonitors(connection_.get(), screen_)).layout),
      reader_(connection_.get(), screen_),
      activeWindowAtom_(InternAtom(connection_.get(), "_NET_ACTIVE_WINDOW")),
      wmCheckAtom_(InternAtom(connection_.get(), "_NET_SUPPORTING_WM_CHECK")),
      pointer_(connection_.get()) {}

TRect TX11WindowSystem::RootBounds() const {
  return Rect(0, 0, screen_->width_in_pixels, screen_->height_in_pixels);
}

void TX11WindowSystem::Refresh() {
  if (format_.IsPaletteDevice()) format_ = RootVisualFormat(connection_.get(), screen_);
  primary_ = PrimaryOf(ListMonitors(connection_.get(), screen_)).layout;
}

std::unique_ptr<TDC> TX11WindowSystem::GetDC() {
  Refresh();
  return std::make_unique<TX11DC>(format_, reader_, screen_->black_pixel, primary_, RootBounds(),
                                  Pointer());
}

void TX11WindowSystem::FreezeScreen() {
  ThawScreen();
  try {
    frozen_ = std::make_unique<TFrozenRoot>(connection_.get(), screen_);
  } catch (const EPlatformError&) {
    return;  // the overlay still shows the picture, once the toolkit is up
  }
  reader_.ReadFrom(frozen_->Copy());
}

void TX11WindowSystem::ThawScreen() {
  reader_.ReadFrom(XCB_NONE);
  frozen_.reset();
}

std::unique_ptr<TDC> TX11WindowSystem::GetAreaDC(const TRect& area) {
  Refresh();
  return std::make_unique<TX11DC>(format_, reader_, screen_->black_pixel, area, RootBounds(),
                                  Pointer());
}

xcb_window_t TX11WindowSystem::RootWindowProperty(xcb_atom_t atom, const char* what) {
  auto reply = CheckedReply(
      connection_.get(), xcb_get_property_reply,
      xcb_get_property(connection_.get(), 0, screen_->root, atom, XCB_ATOM_WINDOW, 0, 1), what);
  return NamedWindow(*reply);
}

xcb_window_t TX11WindowSystem::ActiveWindow() {
  return RootWindowProperty(activeWindowAtom_, "Cannot ask for the active window");
}

// A window manager that follows the desktop conventions names a window of
// its own on the root, which names itself; the window goes when it ends.
bool TX11WindowSystem::WindowManagerRunning() {
  xcb_connection_t* c = connection_.get();
  const xcb_window_t check = RootWindowProperty(wmCheckAtom_, "Cannot ask for the window manager");
  if (check == XCB_NONE) return false;
  TXcbReply<xcb_get_property_reply_t> own(xcb_get_property_reply(
      c, xcb_get_property(c, 0, check, wmCheckAtom_, XCB_ATOM_WINDOW, 0, 1), nullptr));
  return own && NamedWindow(*own) == check;
}

xcb_window_t TX11WindowSystem::InputFocus() {
  auto reply =
      CheckedReply(connection_.get(), xcb_get_input_focus_reply,
                   xcb_get_input_focus(connection_.get()), "Cannot ask for the input focus");
  return reply->focus;
}

xcb_window_t TX11WindowSystem::TopLevelUnderPointer() {
  auto reply = CheckedReply(connection_.get(), xcb_query_pointer_reply,
                            xcb_query_pointer(connection_.get(), screen_->root),
                            "Cannot ask for the pointer");
  return reply->same_screen ? reply->child : XCB_NONE;
}

// The frame around `window` when that frame is on screen, else none. Our
// own hidden window may still be named active for a moment after hiding.
xcb_window_t TX11WindowSystem::OnScreenFrame(xcb_window_t window) {
  if (window == XCB_NONE || window == screen_->root || !IsViewable(connection_.get(), window))
    return XCB_NONE;
  return TopLevelFrame(connection_.get(), screen_->root, window);
}

// The window manager's active window; else the window with the input focus.
// A focus on the root (or PointerRoot) sends keys to the window under the
// pointer: without a window manager that window is the one in front. With
// one, such a focus means that no window is active.
HWND TX11WindowSystem::GetForegroundWindow() {
  if (const xcb_window_t frame = OnScreenFrame(ActiveWindow())) return frame;
  const xcb_window_t focus = InputFocus();
  if (focus == XCB_NONE) return XCB_NONE;
  if (focus != XCB_INPUT_FOCUS_POINTER_ROOT && focus != screen_->root) return OnScreenFrame(focus);
  return WindowManagerRunning() ? XCB_NONE : OnScreenFrame(TopLevelUnderPointer());
}

std::unique_ptr<TDC> TX11WindowSystem::GetWindowDC(HWND window) {
  Refresh();
  xcb_connection_t* c = connection_.get();
  const auto id = static_cast<xcb_window_t>(window);
  auto geometry =
      CheckedReply(c, xcb_get_geometry_reply, xcb_get_geometry(c, id), "Cannot capture the window");
  auto origin = CheckedReply(c, xcb_translate_coordinates_reply,
                             xcb_translate_coordinates(c, id, screen_->root, 0, 0),
                             "Cannot capture the window");
  const int border = geometry->border_width;
  const int left = origin->dst_x - border;
  const int top = origin->dst_y - border;
  const TRect outer =
      Rect(left, top, left + geometry->width + 2 * border, top + geometry->height + 2 * border);
  return std::make_unique<TX11DC>(format_, reader_, screen_->black_pixel, outer, RootBounds(),
                                  Pointer());
}

void TX11WindowSystem::HideWindow(HWND window, const std::function<void()>& hide) {
  xcb_connection_t* c = connection_.get();
  const auto id = static_cast<xcb_window_t>(window);
  xcb_window_t frame = XCB_NONE;
  try {
    frame = TopLevelFrame(c, screen_->root, id);
  } catch (const std::exception&) {
    // No frame to wait for.
  }
  hide();
  // The unmap comes on the toolkit's own connection; this one watches until
  // the server has handled it.
  WaitUntilOffScreen(c, id, frame, std::chrono::seconds(1));
}

std::optional<TShownBounds> TX11WindowSystem::ShownBounds(HWND window) {
  return kapto::ShownBounds(connection_.get(), screen_->root, static_cast<xcb_window_t>(window));
}

void TX11WindowSystem::Sleep(unsigned milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace kapto
