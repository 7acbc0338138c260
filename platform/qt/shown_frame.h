// SPDX-License-Identifier: GPL-3.0-or-later
// Where a top-level widget is on the screen, as the window system has it:
// the window manager's frame and the window inside, in Qt's (logical)
// pixels.
// Qt's own frame geometry rests on frame extents that it caches and reads
// again only on some events, so for a moment after the window manager has
// framed a window anew (shown again after a hide) it may still hold the
// extents of no frame at all.
#pragma once

#include <QRect>
#include <QWidget>
#include <optional>

#include "platform/window_system.h"

namespace kapto {

struct TShownFrame {
  QRect frame;   // outer bounds, frame included
  QRect client;  // the widget's window inside the frame
};

// Nothing while the widget is not on the screen. Where the window system
// does not say (Wayland, the offscreen platform), Qt's frame and client
// geometry.
std::optional<TShownFrame> ShownFrame(const QWidget& window, TWindowSystem& windows);

}  // namespace kapto
