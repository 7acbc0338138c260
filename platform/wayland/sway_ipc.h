// SPDX-License-Identifier: GPL-3.0-or-later
// A client of sway's IPC socket ($SWAYSOCK): asks for the layout tree and
// runs commands.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace kapto {

class TSwayIpc {
 public:
  explicit TSwayIpc(std::string socketPath) : path_(std::move(socketPath)) {}
  // The IPC of the sway running this session; none outside sway.
  static std::unique_ptr<TSwayIpc> OfSession();

  // The layout tree as JSON. Raises EPlatformError when sway cannot be
  // reached or does not answer.
  std::string Tree() const;
  // Runs `command` (sway's command language, criteria first). Raises
  // EPlatformError as Tree() does, and when sway refuses the command.
  void Command(const std::string& command) const;

 private:
  std::string Request(std::uint32_t type, const std::string& payload) const;
  std::string path_;
};

}  // namespace kapto
