// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's notification area, as the tray icon meets it. Qt shows its
// icon through a StatusNotifierItem when a watcher with a host is on the
// session bus (KDE Plasma, waybar and the like, on X11 and Wayland), and
// otherwise through an XEmbed tray on X11 (trayer, stalonetray, ...). The
// two deliver clicks differently: a StatusNotifierItem host sends one
// activation per click and never a double click.
#pragma once

namespace kapto {

enum class TNotificationArea {
  None,            // the desktop offers none (GNOME, a bare window manager)
  Unusable,        // a watcher without a host: there is one, but it takes no icon
  XEmbed,          // an XEmbed tray
  StatusNotifier,  // a StatusNotifierItem host
};

// Asks the session; a D-Bus round trip or two.
TNotificationArea FindNotificationArea();

// Whether the notification area found before is still there: its host may
// have ended or be restarting since. Asks the session again each time (the
// toolkit keeps its own first answer); an area that cannot be asked is
// taken as gone.
bool NotificationAreaPresent(TNotificationArea area);

}  // namespace kapto
