#!/usr/bin/python3
"""A StatusNotifierWatcher on the test's session bus, standing in for a
panel's tray (KDE Plasma, waybar): Qt shows its tray icon as a
StatusNotifierItem when this watcher says a host is registered.

    sni_watcher.py [--no-host]

Prints "watcher ready" once it owns its name, then "item SERVICE PATH" for
each item that registers. With --no-host it reports no registered host: a
notification area that takes no icon. Needs python3-gi.
"""
import sys

from gi.repository import Gio, GLib

NAME = "org.kde.StatusNotifierWatcher"
XML = """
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
items = []
bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)


def call(connection, sender, path, interface, method, parameters, invocation):
    if method == "RegisterStatusNotifierItem":
        argument = parameters.unpack()[0]
        # A bus name (object /StatusNotifierItem), or an object path of the sender.
        service, path = (sender, argument) if argument.startswith("/") else \
            (argument, "/StatusNotifierItem")
        items.append(service + path)
        print("item", service, path, flush=True)
        connection.emit_signal(None, "/StatusNotifierWatcher", NAME, "StatusNotifierItemRegistered",
                               GLib.Variant("(s)", (service + path,)))
        invocation.return_value(None)
    elif method == "RegisterStatusNotifierHost":
        invocation.return_value(None)
    else:
        invocation.return_dbus_error("org.freedesktop.DBus.Error.UnknownMethod", method)


def get_property(connection, sender, path, interface, name):
    return {"RegisteredStatusNotifierItems": GLib.Variant("as", items),
            "IsStatusNotifierHostRegistered": GLib.Variant("b", host),
            "ProtocolVersion": GLib.Variant("i", 0)}[name]


node = Gio.DBusNodeInfo.new_for_xml(XML)
bus.register_object("/StatusNotifierWatcher", node.interfaces[0], call, get_property, None)
loop = GLib.MainLoop()
Gio.bus_own_name_on_connection(bus, NAME, Gio.BusNameOwnerFlags.NONE,
                               lambda *a: print("watcher ready", flush=True),
                               lambda *a: (print("name taken", flush=True), loop.quit()))
loop.run()
sys.exit(1)
