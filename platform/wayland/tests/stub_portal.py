#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A stand-in for the desktop portal's Screenshot call on a test bus.

Usage: stub_portal.py LOG CODE [URI]
Answers every Screenshot call with response CODE (and URI as the picture's
uri) by the Request's Response signal, sent before the call's reply as a
quick portal may; CODE "none" never answers. Writes to LOG one line per
event: "screenshot interactive=True|False", "close PATH".
"""
import sys
from gi.repository import Gio, GLib

LOG, CODE = sys.argv[1], sys.argv[2]
URI = sys.argv[3] if len(sys.argv) > 3 else ""
XML = """<node>
 <interface name="org.freedesktop.portal.Screenshot">
  <method name="Screenshot"><arg type="s" direction="in"/><arg type="a{sv}" direction="in"/>
   <arg type="o" direction="out"/></method>
 </interface>
 <interface name="org.freedesktop.portal.Request"><method name="Close"/></interface>
</node>"""
node = Gio.DBusNodeInfo.new_for_xml(XML)


def log(line):
    with open(LOG, "a") as f:
        f.write(line + "\n")


def on_request_call(conn, sender, path, iface, method, params, invocation):
    log("close " + path)
    invocation.return_value(None)


def on_call(conn, sender, path, iface, method, params, invocation):
    options = params.unpack()[1]
    log("screenshot interactive=%s" % options.get("interactive", False))
    request = "/org/freedesktop/portal/desktop/request/%s/%s" % (
        sender[1:].replace(".", "_"), options["handle_token"])
    conn.register_object(request, node.interfaces[1], on_request_call, None, None)
    if CODE != "none":
        results = {"uri": GLib.Variant("s", URI)} if URI else {}
        conn.emit_signal(sender, request, "org.freedesktop.portal.Request", "Response",
                         GLib.Variant("(ua{sv})", (int(CODE), results)))
    invocation.return_value(GLib.Variant("(o)", (request,)))


def on_bus(conn, name):
    conn.register_object("/org/freedesktop/portal/desktop", node.interfaces[0], on_call, None, None)


Gio.bus_own_name(Gio.BusType.SESSION, "org.freedesktop.portal.Desktop",
                 Gio.BusNameOwnerFlags.NONE, on_bus, None, lambda *a: loop.quit())
loop = GLib.MainLoop()
loop.run()
