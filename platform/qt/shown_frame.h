// Where a top-level widget is on the screen, as the X server has it: the
// outer rectangle of its window manager's frame, in Qt's (logical) pixels.
// Qt's own frame geometry rests on frame extents that it caches and reads
// again only on some events, so for a moment after the window manager has
// framed a window anew (shown again after a hide) it may still hold the
// extents of no frame at all.
#pragma once

#include <QRect>
#include <QWidget>
#include <optional>

namespace kapto {

// Nothing while the widget is not on the screen. Where there is no X server
// to ask (Wayland, the offscreen platform), Qt's frame geometry.
std::optional<QRect> ShownFrame(const QWidget& window);

}  // namespace kapto
