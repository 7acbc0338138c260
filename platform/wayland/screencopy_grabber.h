// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of a wlroots compositor's outputs (sway and others) through the
// screencopy protocol (zwlr_screencopy_manager_v1, version 1 to 3), over a
// Wayland connection of the program's own. The focused window comes from
// sway's IPC and is copied as a region of its output.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/wayland/compositor_grabber.h"
#include "platform/wayland/sway_ipc.h"
#include "platform/wayland/wayland_connection.h"

struct zwlr_screencopy_frame_v1;

namespace kapto {

class TScreencopyGrabber final : public TCompositorGrabber {
 public:
  // The grabber of the session's compositor when it offers screencopy, else
  // none. `sway` (may be null) answers which window has the focus. Raises
  // EPlatformError when the compositor cannot be reached.
  static std::unique_ptr<TScreencopyGrabber> Open(std::unique_ptr<TSwayIpc> sway);
  TScreencopyGrabber(std::unique_ptr<TWaylandConnection> connection,
                     std::unique_ptr<TSwayIpc> sway);
  ~TScreencopyGrabber() override;

  bool Offered() const;
  bool KnowsFocusedWindow() const { return sway_ != nullptr; }

  TBitmapImage GrabScreen(const TScreenArea& primary) override;
  TBitmapImage GrabActiveWindow(const TScreenArea& primary) override;
  // The compositor draws the pointer into the copy (overlay_cursor).
  std::string NoPointer() const override { return {}; }
  void IncludePointer(bool include) override { pointer_ = include; }

  // The tree sway shows; null outside sway.
  const TSwayIpc* Sway() const { return sway_.get(); }

  struct TOutput;

 private:
  // The registry and the globals bound from it, each with its owner
  // (defined where the protocols' headers are known).
  struct TGlobals;

  static void OnGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
                       std::uint32_t version);
  static void OnGlobalRemove(void* data, wl_registry* registry, std::uint32_t name);
  TOutput& OutputNamed(const std::string& name);
  TBitmapImage Copy(zwlr_screencopy_frame_v1* frame);

  std::unique_ptr<TWaylandConnection> connection_;
  std::unique_ptr<TSwayIpc> sway_;
  std::unique_ptr<TGlobals> globals_;
  std::vector<std::unique_ptr<TOutput>> outputs_;
  bool pointer_ = false;
};

}  // namespace kapto
