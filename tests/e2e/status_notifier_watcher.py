#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A StatusNotifierWatcher with a host, standing in for a panel's tray on
the test bus: Qt's tray icon is available only when the watcher exists and
says a host is registered. Each item that registers is printed as
"item SERVICE PATH"; "ready" once the watcher's name is owned. With
--no-host it says no host is registered: a notification area that takes no
icon. Needs python3-gi."""
import sys

from gi.repository import Gio, GLib

INTERFACE = """
<node>
 <interface name="org.kde.StatusNotifierWatcher">
  <method name="RegisterStatusNotifierItem"><arg name="service" type="s" direction="in"/></method>
  <method name="RegisterStatusNotifierHost"><arg name="service" type="s" direction="in"/></method>
  <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
  <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
  <property name="ProtocolVersion" type="i" access="read"/>
  <signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
  <signal name="StatusNotifierItemUnregistered"><arg type="s"/></signal>
  <signal name="StatusNotifierHostRegistered"/>
 </interface>
</node>"""

host = "--no-host" not in sys.argv[1:]
bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
items = {}  # "service/path" -> name watch


def signal(name, args=None):
    bus.emit_signal(None, "/StatusNotifierWatcher", "org.kde.StatusNotifierWatcher", name, args)


def gone(key):
    Gio.bus_unwatch_name(items.pop(key))
    print("gone", key, flush=True)
    signal("StatusNotifierItemUnregistered", GLib.Variant("(s)", (key,)))


def call(connection, sender, path, interface, method, parameters, invocation):
    if method == "RegisterStatusNotifierItem":
        argument = parameters.unpack()[0]
        # A bus name (the item at /StatusNotifierItem) or a path on the sender.
        service, item = (sender, argument) if argument.startswith("/") \
            else (argument, "/StatusNotifierItem")
        key = service + item
        if key not in items:
            items[key] = Gio.bus_watch_name_on_connection(
                connection, service, Gio.BusNameWatcherFlags.NONE, None,
                lambda c, n, k=key: gone(k))
            print("item", service, item, flush=True)
            signal("StatusNotifierItemRegistered", GLib.Variant("(s)", (key,)))
    invocation.return_value(None)


def get(connection, sender, path, interface, name):
    return {"RegisteredStatusNotifierItems": GLib.Variant("as", list(items)),
            "IsStatusNotifierHostRegistered": GLib.Variant("b", host),
            "ProtocolVersion": GLib.Variant("i", 0)}[name]


bus.register_object("/StatusNotifierWatcher", Gio.DBusNodeInfo.new_for_xml(INTERFACE).interfaces[0],
                    call, get, None)
loop = GLib.MainLoop()
Gio.bus_own_name_on_connection(bus, "org.kde.StatusNotifierWatcher", Gio.BusNameOwnerFlags.NONE,
                               lambda *a: print("ready", flush=True),
                               lambda *a: loop.quit())
loop.run()
sys.exit(1)
