// SPDX-License-Identifier: GPL-3.0-or-later
// The program's clipboard: Copy puts a TClipboardPicture there. Once the
// window has closed, the picture stays pasteable: a clipboard manager takes
// it where one runs; otherwise this process stays, without windows, and
// serves it until another program owns the clipboard.
#pragma once

#include <functional>
#include <memory>

#include "app/clipboard/clipboard_picture.h"
#include "platform/selection_source.h"
#include "platform/window_system.h"

namespace kapto {

class TServedClipboard final : public TClipboard {
 public:
  TServedClipboard();
  ~TServedClipboard() override;

  void AssignBitmap(const TBitmap& bitmap) override;

  // The picture this process has on the clipboard, or null when another
  // program owns it.
  TClipboardPicture* Served() const;

  // Whether another process may take the clipboard without the user's
  // input. X11 lets any client own it; a Wayland compositor gives it only to
  // a client the user has just used (the request carries the serial of an
  // input event), which a process starting up is not.
  static bool CanBeTakenOver();

  // Runs once the window has closed and its icons are gone. Returns at once
  // when nothing of this process is on the clipboard, or after handing the
  // picture to the clipboard manager (the rest of the hand-over runs as the
  // application ends); otherwise runs the event loop until another program
  // owns the clipboard. `serving` runs before the wait.
  void KeepAfterExit(const std::function<void()>& serving);

 private:
  std::unique_ptr<TPasteStream> streamed_;  // pastes of the PNG file while it is made
};

}  // namespace kapto
