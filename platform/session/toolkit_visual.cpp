// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/session/toolkit_visual.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string_view>

#include "platform/graphics/errors.h"
#include "platform/session/window_system_choice.h"
#include "platform/x11/window_visual.h"
#include "platform/x11/xcb_connection.h"

namespace kapto {

namespace {

// Whether Qt will run on X11: asked for, or left to choose outside a
// Wayland session.
bool ToolkitOnX11() {
  // A non-empty value decides by its prefix alone, so "xcb" with options after it counts too; an
  // empty one is treated as unset.
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform != nullptr && *platform != '\0')
    return std::string_view(platform).starts_with("xcb");
  // No platform name is passed, so only the two session variables decide.
  return !IsWaylandSession({}, std::getenv("WAYLAND_DISPLAY"), std::getenv("XDG_SESSION_TYPE"));
}

std::string VisualId(xcb_visualid_t id) {
  char text[16];
  // Hexadecimal with prefix, so 33 becomes "0x21"; a 32-bit id needs at most 11 characters with
  // the terminator.
  std::snprintf(text, sizeof text, "0x%x", static_cast<unsigned>(id));
  return text;
}

}  // namespace

std::vector<std::string> ToolkitVisualArguments() {
  if (!ToolkitOnX11()) return {};
  // Declared outside the try block because the screen data read below belongs to the connection
  // and must not outlive it.
  std::optional<TXcbConnection> connection;
  try {
    connection.emplace();
  } catch (const std::exception&) {
    // Without an X connection there is nothing to choose from, so no arguments are given and no
    // error is raised.
    return {};
  }
  const xcb_screen_t* screen = connection->Screen();
  const std::optional<xcb_visualid_t> visual =
      WindowVisual(ScreenVisuals(connection->get(), screen), screen->root_visual);
  if (!visual)
    throw EPlatformError("cannot show its window on this X screen, which is " +
                         std::to_string(screen->root_depth) +
                         " bits deep: the window can be drawn only in true colour of 15, 16, 24 "
                         "or 32 bits, and the screen offers none. Run the X server at a depth of "
                         "16 or 24 bits.");
  // Arguments are needed only when the chosen visual differs from the root window's.
  if (*visual == screen->root_visual) return {};
  return {"-visual", VisualId(*visual)};
}

}  // namespace kapto
