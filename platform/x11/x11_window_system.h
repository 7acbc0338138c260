// SPDX-License-Identifier: GPL-3.0-or-later
// The X11 window system: the screen (its layout, the primary monitor's size
// and device contexts reading root-window pixels) and the windows on it
// (the foreground window and whole-window contexts). It uses a connection
// of its own, so X errors come back to it as replies, never to a handler.
#pragma once

#include <memory>
#include <optional>

#include "platform/graphics/screen.h"
#include "platform/window_system.h"
#include "platform/x11/frozen_root.h"
#include "platform/x11/pointer_image.h"
#include "platform/x11/root_image_reader.h"
#include "platform/x11/x11_screen_grabber.h"
#include "platform/x11/xcb_connection.h"

namespace kapto {

class TX11WindowSystem final : public TDesktopWindowSystem {
 public:
  // Connects to `display` ($DISPLAY when null); raises EPlatformError.
  explicit TX11WindowSystem(const char* display = nullptr);

  // The screen. A palette screen's colormap and the primary monitor are
  // read again with each device context, since other programs change them.
  const TDeviceFormat& Format() const override { return format_; }
  int Width() const override { return primary_.Width(); }
  int Height() const override { return primary_.Height(); }
  // Origin at the primary monitor's top-left corner.
  std::unique_ptr<TDC> GetDC() override;

  // _NET_ACTIVE_WINDOW, else the input focus (without a window manager a
  // focus on the root is the window under the pointer), as its top-level
  // frame; 0 when no window on screen is in front.
  HWND GetForegroundWindow() override;
  // The frame's outer rectangle (border included), clipped to the screen.
  std::unique_ptr<TDC> GetWindowDC(HWND window) override;
  void Sleep(unsigned milliseconds) override;
  // Waits until the X server has unmapped the window and the window
  // manager its frame (at most one second).
  void HideWindow(HWND window, const std::function<void()>& hide) override;
  // The frame as the X server has it, once the window manager has laid the
  // window out in it (the client where _NET_FRAME_EXTENTS say).
  bool ReportsBounds() const override { return true; }
  std::optional<TShownBounds> ShownBounds(HWND window) override;

  TScreenGrabber& Grabber() override { return grabber_; }
  // The server copies the root and covers the screen with the copy, dimmed
  // (TFrozenRoot); pictures are read from the copy. A server that cannot
  // dim leaves the screen live.
  void FreezeScreen() override;
  void ThawScreen() override;
  // A context over `area` of the root, as GetDC's over the primary monitor.
  std::unique_ptr<TDC> GetAreaDC(const TRect& area);

  // Whether pictures show the mouse pointer (where PointerShown() can).
  void IncludePointer(bool include) { includePointer_ = include; }
  bool PointerShown() const { return pointer_.Offered() && TPointerImage::Draws(format_); }

  xcb_connection_t* Connection() const { return connection_.get(); }
  const xcb_screen_t* XScreen() const { return screen_; }
  bool UsesSharedMemory() const { return reader_.UsesSharedMemory(); }

 private:
  void Refresh();
  xcb_window_t OnScreenFrame(xcb_window_t window);
  xcb_window_t RootWindowProperty(xcb_atom_t atom, const char* what);
  xcb_window_t ActiveWindow();
  bool WindowManagerRunning();
  xcb_window_t InputFocus();
  xcb_window_t TopLevelUnderPointer();
  TRect RootBounds() const;
  const TPointerImage* Pointer() const { return includePointer_ ? &pointer_ : nullptr; }

  TXcbConnection connection_;
  const xcb_screen_t* screen_;
  TDeviceFormat format_;
  TRect primary_;
  TRootImageReader reader_;
  std::unique_ptr<TFrozenRoot> frozen_;  // read from while the screen is held still
  xcb_atom_t activeWindowAtom_ = XCB_NONE;
  xcb_atom_t wmCheckAtom_ = XCB_NONE;
  TPointerImage pointer_;
  bool includePointer_ = false;
  TX11ScreenGrabber grabber_{*this};
};

}  // namespace kapto
