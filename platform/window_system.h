// SPDX-License-Identifier: GPL-3.0-or-later
// The window-system operations the program's own code needs, free of Qt,
// X11 and Wayland. The real implementations live in x11/ (the X screen and
// its windows), wayland/ (the screen and the focused window in a Wayland
// session, through the compositor or the desktop portal) and qt/ (the main
// window, clipboard); unit tests use the in-memory ones in memory/.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/dc.h"
#include "platform/graphics/screen.h"
#include "platform/screen_grabber.h"

namespace kapto {

// A top-level window (HWND); 0 means none.
using HWND = std::uint64_t;

// A top-level window as shown, in screen pixels: its window manager's frame
// (border included; the window itself without one) and the window inside.
struct TShownBounds {
  TRect frame;
  TRect client;
};

// The screen's windows: the foreground window and whole-window contexts.
class TWindowSystem {
 public:
  virtual ~TWindowSystem() = default;
  // The window the user works in, or 0.
  virtual HWND GetForegroundWindow() = 0;
  // A context over the whole window, frame and title bar included, origin
  // at its outer top-left; its clip rectangle is the part that can be drawn.
  // Destroying it releases it (ReleaseDC). Raises EPlatformError when the
  // window is gone.
  virtual std::unique_ptr<TDC> GetWindowDC(HWND window) = 0;
  // Blocks the calling thread.
  virtual void Sleep(unsigned milliseconds) = 0;
  // Raises EPlatformError when it is already known that no picture can be
  // taken here (a desktop that offers no way), so that a capture says so
  // before it hides the program's window and pauses.
  virtual void CheckCanCapture() {}
  // Takes the program's own `window` off the screen and returns once the
  // window system no longer shows it (within a bound: a window manager that
  // never takes it away must not hang the program). Runs `hide`, which
  // unmaps it; a window system that would place an unmapped window anew
  // when it comes back may set it aside where it is instead.
  virtual void HideWindow(HWND window, const std::function<void()>& hide) {
    (void)window;
    hide();
  }
  // Brings back the `window` HideWindow took away: from where it was set
  // aside, or by running `show`, which maps it anew.
  virtual void ShowWindow(HWND window, const std::function<void()>& show) {
    (void)window;
    show();
  }
  // Whether ShownBounds says where windows are. Window systems that place
  // windows without telling the program (Wayland) do not.
  virtual bool ReportsBounds() const { return false; }
  // Where the program's own top-level `window` is: nothing while it is off
  // the screen or its window manager is still laying it out in its frame.
  virtual std::optional<TShownBounds> ShownBounds(HWND window) {
    (void)window;
    return std::nullopt;
  }
};

// A whole window-system backend: the screen and its windows, and the
// grabber the capture commands take their pictures from. The program picks
// one at start-up.
class TDesktopWindowSystem : public TScreenDevice, public TWindowSystem {
 public:
  virtual TScreenGrabber& Grabber() = 0;
  // Holds the screen still for a region to be picked on it: the grabber's
  // pictures are of this moment, and the screen shows it dimmed above every
  // window until ThawScreen. A window system that cannot, or that shows
  // the pictures only once they are taken, does nothing. Raises nothing.
  virtual void FreezeScreen() {}
  virtual void ThawScreen() {}
};

// The main window as the capture commands see it.
class TFormWindow {
 public:
  virtual ~TFormWindow() = default;
  virtual void Hide() = 0;  // returns once the window has left the screen
  virtual void Show() = 0;
  virtual void ProcessMessages() = 0;
  // Runs `due` once, `milliseconds` from now, from the event loop of the
  // calling thread (never before this call returns). A timer still waiting
  // when the window goes is dropped.
  virtual void After(unsigned milliseconds, std::function<void()> due) = 0;
  // A line in the status bar, for what the user should know but need not
  // answer (a press that does nothing here, and why).
  virtual void ShowStatus(const std::string& text) = 0;
};

// The clipboard: assigning a bitmap puts it there (with its palette's colours).
class TClipboard {
 public:
  virtual ~TClipboard() = default;
  virtual void AssignBitmap(const TBitmap& bitmap) = 0;
};

}  // namespace kapto
