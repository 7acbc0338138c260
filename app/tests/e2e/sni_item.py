#!/usr/bin/python3
"""Does what a panel does with a StatusNotifierItem, over the session bus.

    sni_item.py SERVICE activate          the item's Activate (a left click)
    sni_item.py SERVICE menu LABEL        clicks LABEL in the item's menu

Exits 1 when the menu has no such entry. Needs python3-gi.
"""
import sys

from gi.repository import Gio, GLib

ITEM = "org.kde.StatusNotifierItem"
MENU = "com.canonical.dbusmenu"
service, action = sys.argv[1], sys.argv[2]
bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)


def call(path, interface, method, args, reply=None):
    return bus.call_sync(service, path, interface, method, args,
                         GLib.VariantType(reply) if reply else None,
                         Gio.DBusCallFlags.NONE, 5000, None)


if action == "activate":
    call("/StatusNotifierItem", ITEM, "Activate", GLib.Variant("(ii)", (0, 0)))
elif action == "menu":
    label = sys.argv[3]
    menu = call("/StatusNotifierItem", "org.freedesktop.DBus.Properties", "Get",
                GLib.Variant("(ss)", (ITEM, "Menu")), "(v)").unpack()[0]
    call(menu, MENU, "AboutToShow", GLib.Variant("(i)", (0,)), "(b)")
    layout = call(menu, MENU, "GetLayout", GLib.Variant("(iias)", (0, -1, ["label"])),
                  "(u(ia{sv}av))").unpack()[1]
    entries = {child[1].get("label", "").replace("&", ""): child[0] for child in layout[2]}
    if label not in entries:
        sys.exit("no %r in the menu %r" % (label, sorted(entries)))
    call(menu, MENU, "Event", GLib.Variant("(isvu)", (entries[label], "clicked",
                                                      GLib.Variant("i", 0), 0)))
else:
    sys.exit("unknown action " + action)
