#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Chooses an entry of a StatusNotifierItem's menu over com.canonical.dbusmenu,
as a panel does when the user clicks it.
    tray_menu.py SERVICE PATH LABEL
SERVICE and PATH name the item (as the watcher prints them). Exits 1 when no
entry has LABEL (mnemonic marks left out). Needs python3-gi."""
import sys

from gi.repository import Gio, GLib

service, item, label = sys.argv[1:4]
bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)


def call(path, interface, method, args, reply):
    return bus.call_sync(service, path, interface, method, args,
                         GLib.VariantType(reply) if reply else None,
                         Gio.DBusCallFlags.NONE, 10000, None).unpack()


menu = call(item, "org.freedesktop.DBus.Properties", "Get",
            GLib.Variant("(ss)", ("org.kde.StatusNotifierItem", "Menu")), "(v)")[0]
call(menu, "com.canonical.dbusmenu", "AboutToShow", GLib.Variant("(i)", (0,)), "(b)")
_, layout = call(menu, "com.canonical.dbusmenu", "GetLayout",
                 GLib.Variant("(iias)", (0, -1, ["label"])), "(u(ia{sv}av))")
entries = {child[1].get("label", "").replace("&", ""): child[0] for child in layout[2]}
if label not in entries:
    sys.exit("no entry %r in %s" % (label, sorted(entries)))
call(menu, "com.canonical.dbusmenu", "Event",
     GLib.Variant("(isvu)", (entries[label], "clicked", GLib.Variant("i", 0), 0)), None)
