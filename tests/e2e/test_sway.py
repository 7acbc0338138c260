# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end tests of what a capture does to kapto's own window on a
private headless sway desktop: where the window comes back, and a desktop
it cannot capture at all.

Each test starts its own sway session (see wayland_session.py).
"""

import os
import subprocess

import pytest

from test_wayland import FLOAT_KAPTO, Run, x_windows
from waiting import check, wait_for

pytestmark = [pytest.mark.wayland, pytest.mark.group("sway")]

PLACE = (420, 300)  # away from the centre, where sway puts a window mapped anew


def place(r):
    """Where kapto's frame (title bar included) is."""
    return r.s.frame(r.main_view())[:2]


def test_capture_keeps_the_place(sway, programs):
    """A floating window moved by the user comes back where it was after a
    desktop and a window capture, not re-centred."""
    r = Run(programs, sway(sway_config=FLOAT_KAPTO))
    r.start_plain_window((40, 50))
    r.start_kapto()
    r.s.command("[app_id=kapto] move position %d %d" % PLACE)
    wait_for("kapto in place", lambda: place(r) == PLACE)
    before = place(r)
    for entry in ("Get Desktop", "Get Window"):
        r.capture(entry)
        wait_for("kapto back at %s after %s (it is at %s)" % (before, entry, place(r)),
                 lambda: place(r) == before, timeout=5)


# A session bus that can start no service: the system's own session bus
# config lists /usr/share/dbus-1/services whatever XDG_DATA_DIRS says, and
# from there a portal that cannot work here would be started on demand.
BARE_BUS = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%s</listen>
  <auth>EXTERNAL</auth>
  <servicedir>%s</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/> <allow eavesdrop="true"/> <allow own="*"/>
  </policy>
</busconfig>
"""


def bare_bus(s):
    """The address of a new session bus with no services to start."""
    folder = os.path.join(s.root, "bare-bus")
    os.makedirs(os.path.join(folder, "services"))
    config = os.path.join(folder, "bus.conf")
    with open(config, "w") as f:
        f.write(BARE_BUS % (folder, os.path.join(folder, "services")))
    bus = s.start(["dbus-daemon", "--config-file=" + config, "--nofork", "--print-address=1"],
                  name="bare-bus", stdout=subprocess.PIPE)
    return bus.stdout.readline().decode().strip()


def test_no_capture_path_is_said_without_hiding(sway, programs):
    """Qt on Xwayland, whose own Wayland connection reaches no compositor,
    and a session bus with no portal or KWin: no capture path, known since
    start-up. Capture > DeskTop says so at once, and the window never
    leaves the screen."""
    r = Run(programs, sway(xwayland=True, tray=False))
    x = {"DISPLAY": r.s.xwayland_display}
    r.kapto = r.s.start([r.args.kapto], env=dict(
        x, QT_QPA_PLATFORM="xcb", WAYLAND_DISPLAY=os.path.join(r.s.root, "no-compositor"),
        DBUS_SESSION_BUS_ADDRESS=bare_bus(r.s)))
    # The main window alone, by its id: a search that also caught a window
    # Qt maps and drops while it starts would make that one "the window".
    main = wait_for("kapto's X window", lambda: one(x_windows(r, x)))
    r.s.run(["xdotool", "windowfocus", "--sync", main, "key", "alt+e", "Right", "Return"], env=x)

    def report():
        # A query that fails (a window destroyed mid-search) says nothing;
        # only the server saying the window is unmapped means it was hidden.
        check(map_state(r, x, main) != "IsUnMapped", "kapto's window left the screen")
        return [w for w in x_windows(r, x) if w != main]
    wait_for("the error report", report, interval=0.02)
    check(r.kapto.poll() is None, "kapto ended")


def one(windows):
    return windows[0] if len(windows) == 1 else None


def map_state(r, x, window):
    """The X server's map state of a window (IsViewable, IsUnMapped,
    IsUnviewable), or None where the query failed."""
    out = r.s.run(["xwininfo", "-id", window], check=False, env=x)
    for line in out.splitlines():
        if "Map State:" in line:
            return line.split(":", 1)[1].strip()
    return None
