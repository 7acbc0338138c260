#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A stand-in for KWin's screenshot interface (org.kde.KWin.ScreenShot2) on a
test bus.

Usage: stub_kwin.py LOG MODE [RAW WIDTH HEIGHT STRIDE FORMAT]
MODE "picture" replies with the size, stride and format given and writes
the bytes of the file RAW into the caller's pipe (from a thread, as KWin
does, racing the reply); "short" writes half of them; "deny" answers
NoAuthorized, "nowindow" InvalidWindow; "die" exits without answering.
Writes to LOG one line per call: "METHOD ARGUMENTS OPTIONS".
"""
import os, sys, threading
from gi.repository import Gio, GLib

LOG, MODE = sys.argv[1], sys.argv[2]
XML = """<node><interface name="org.kde.KWin.ScreenShot2">
 <method name="CaptureScreen"><arg type="s" direction="in"/><arg type="a{sv}" direction="in"/>
  <arg type="h" direction="in"/><arg type="a{sv}" direction="out"/></method>
 <method name="CaptureActiveWindow"><arg type="a{sv}" direction="in"/>
  <arg type="h" direction="in"/><arg type="a{sv}" direction="out"/></method>
</interface></node>"""
node = Gio.DBusNodeInfo.new_for_xml(XML)
ERROR = "org.kde.KWin.ScreenShot2.Error."


def write_all(fd, data):
    view = memoryview(data)
    while view:
        view = view[os.write(fd, view):]
    os.close(fd)


def on_call(conn, sender, path, iface, method, params, invocation):
    args = params.unpack()
    with open(LOG, "a") as f:
        f.write("%s %s %s\n" % (method, list(args[:-2]), sorted(args[-2].items())))
    # Taken out of the message, so that closing it ends the picture.
    fd = invocation.get_message().get_unix_fd_list().steal_fds()[args[-1]]
    if MODE == "die":
        os._exit(0)
    if MODE in ("deny", "nowindow"):
        os.close(fd)
        name = "NoAuthorized" if MODE == "deny" else "InvalidWindow"
        invocation.return_dbus_error(ERROR + name, "refused by the stub")
        return
    raw, width, height, stride, fmt = sys.argv[3], *map(int, sys.argv[4:8])
    data = open(raw, "rb").read()
    if MODE == "short":
        data = data[:len(data) // 2]
    threading.Thread(target=write_all, args=(fd, data)).start()
    invocation.return_value(GLib.Variant("(a{sv})", ({
        "type": GLib.Variant("s", "raw"), "width": GLib.Variant("u", width),
        "height": GLib.Variant("u", height), "stride": GLib.Variant("u", stride),
        "format": GLib.Variant("u", fmt)},)))


def on_bus(conn, name):
    conn.register_object("/org/kde/KWin/ScreenShot2", node.interfaces[0], on_call, None, None)


Gio.bus_own_name(Gio.BusType.SESSION, "org.kde.KWin", Gio.BusNameOwnerFlags.NONE, on_bus, None,
                 lambda *a: loop.quit())
loop = GLib.MainLoop()
loop.run()
