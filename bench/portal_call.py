#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The bare desktop portal Screenshot call, for comparison with kapto's
portal path: call, wait for the Request's Response, remove the file the
portal named (not read). Usage: portal_call.py N. Prints one line per call
and a summary line. Needs python3-gi."""
import os
import random
import sys
import time

from gi.repository import Gio, GLib

bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
sender = bus.get_unique_name()[1:].replace(".", "_")
loop = GLib.MainLoop()
times = []
for _ in range(int(sys.argv[1])):
    token = "bench%d" % random.randrange(1 << 30)
    path = "/org/freedesktop/portal/desktop/request/%s/%s" % (sender, token)
    answer = {}

    def on_response(conn, name, obj, iface, signal, params):
        answer["code"], answer["results"] = params.unpack()
        loop.quit()
    sub = bus.signal_subscribe("org.freedesktop.portal.Desktop", "org.freedesktop.portal.Request",
                               "Response", path, None, Gio.DBusSignalFlags.NONE, on_response)
    start = time.monotonic()
    bus.call_sync("org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
                  "org.freedesktop.portal.Screenshot", "Screenshot",
                  GLib.Variant("(sa{sv})", ("", {"handle_token": GLib.Variant("s", token),
                                                 "interactive": GLib.Variant("b", False)})),
                  GLib.VariantType("(o)"), Gio.DBusCallFlags.NONE, 30000, None)
    if "code" not in answer:
        loop.run()
    times.append((time.monotonic() - start) * 1000)
    bus.signal_unsubscribe(sub)
    if answer["code"] != 0:
        sys.exit("portal_call: response %d" % answer["code"])
    os.remove(answer["results"]["uri"][len("file://"):])
    print("call %.1f" % times[-1])
times.sort()
print("bare min %.1f median %.1f ms" % (times[0], times[len(times) // 2]))
