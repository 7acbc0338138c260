// SPDX-License-Identifier: GPL-3.0-or-later
// The clipboard of a Wayland seat, set by a process without a window through
// the wlroots data-control protocol (zwlr_data_control_manager_v1), over a
// Wayland connection of its own. The regular clipboard (wl_data_device)
// goes only to a client with the serial of the user's input; data-control
// needs none. sway and KWin offer it, GNOME Shell does not.
//
// The process that sets the selection serves it: each paste's `send` is
// answered by writing the bytes to the descriptor the compositor hands over,
// without blocking, until another program owns the clipboard.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/file_descriptor.h"
#include "platform/selection_source.h"
#include "platform/wayland/wayland_connection.h"

struct wl_registry;

namespace kapto {

class TPipeTransfer;

class TDataControlSelection final : public TSelectionSource {
 public:
  // The seat's selection on the session's compositor ($WAYLAND_DISPLAY), or
  // none when it offers no data-control or no seat. Raises EPlatformError
  // when the compositor cannot be reached.
  static std::unique_ptr<TDataControlSelection> Open();
  // Over `connection` (tests); Offered() says whether it can be used.
  explicit TDataControlSelection(std::unique_ptr<TWaylandConnection> connection);
  ~TDataControlSelection() override;
  TDataControlSelection(const TDataControlSelection&) = delete;
  TDataControlSelection& operator=(const TDataControlSelection&) = delete;

  bool Offered() const;

  // Puts `mimeTypes` on the clipboard, their bytes from `content`, and
  // returns once the compositor has handled it: true when it holds them
  // then, false when another program took the clipboard at once. Once only.
  // Raises EPlatformError when the compositor goes away.
  bool Set(const std::vector<std::string>& mimeTypes, TContent content) override;

  // Answers pastes until another program owns the clipboard, the seat goes,
  // or the connection to the compositor ends (the session ends). Pastes
  // under way when another program took it are finished, for at most
  // `finishing` more.
  void Serve(std::chrono::milliseconds finishing);
  void Serve() override { Serve(TWaylandConnection::kAnswerLimit); }

  // Whether another program took the clipboard (or the seat went).
  bool Replaced() const { return cancelled_ || finished_; }

 private:
  static void OnGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
                       std::uint32_t version);
  void StartTransfers();
  // One wait for the compositor or a paste's reader (at most `timeout`,
  // negative: no limit); false once the connection is gone.
  bool Wait(std::chrono::milliseconds timeout);

  struct TSend {
    std::string mimeType;
    TFileDescriptor fd;
  };

  // The protocol objects, each with its owner (defined where the
  // protocol's header is known).
  struct TProxies;

  std::unique_ptr<TWaylandConnection> connection_;
  std::unique_ptr<TProxies> proxies_;
  TContent content_;
  std::vector<TSend> sends_;  // asked for during the last dispatch
  std::vector<std::unique_ptr<TPipeTransfer>> transfers_;
  bool cancelled_ = false;
  bool finished_ = false;
};

}  // namespace kapto
