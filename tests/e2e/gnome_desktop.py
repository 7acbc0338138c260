# SPDX-License-Identifier: GPL-3.0-or-later
"""A private headless GNOME Shell (Wayland) desktop for end-to-end tests.

GnomeDesktop starts, in a few seconds and with every file under a private
folder: a "system" bus and a session bus of its own (gnome-shell aborts
without a system bus; the private one has no services, so login1,
PolicyKit and the like fail fast), PipeWire, `gnome-shell --headless
--wayland --no-x11 --virtual-monitor WxH` with mutter's software renderer,
and the desktop portal with its GNOME backend (the Access backend is
gnome-shell itself). The shell starts in the overview: it is closed. The
background is a plain colour or a given PNG picture.

Read-back: GNOME Shell's own screenshot service, which answers only a
caller that also owns one of a few names; on this private bus the desktop
takes org.gnome.Screenshot for its own checks. Input: mutter's
RemoteDesktop virtual keyboard and pointer. The portal's "screenshot" permission for
programs that are not sandboxed (application id "") can be set or removed.

Needs python3-gi (run the tests with the system's python3).
"""

import os
import shutil
import signal
import subprocess
import time

from gi.repository import Gio, GLib

from desktop_base import DesktopBase
from waiting import Failure, wait_for  # noqa: F401 (the tests take them from here too)

HERE = os.path.dirname(os.path.abspath(__file__))
SCREEN = (1024, 768)
# The top bar's menu of the focused program, left of the clock: GNOME names
# there whichever program it last focused, which a picture taken while
# kapto hides may catch in another state than a screenshot before or after
# (seen: "Unknown" with a generic icon). It is GNOME's, not kapto's window.
FOCUSED_APP_MENU = (100, 0, 300, 32)
KEYSYMS = {"Tab": 0xff09, "Return": 0xff0d, "Escape": 0xff1b, "Left": 0xff51, "Up": 0xff52,
           "Right": 0xff53, "Down": 0xff54, "space": 0x20, "Control_L": 0xffe3,
           "Alt_L": 0xffe9, "Shift_L": 0xffe1, "Super_L": 0xffeb, "F8": 0xffc5}
# mutter's idle monitor of the whole seat, which input events reset.
IDLE_MONITOR = "/org/gnome/Mutter/IdleMonitor/Core"
# The pace of virtual input after mutter has handled an event (see _input):
# seconds after a key event, and after a button's press or release.
KEY_PACE = 0.04
BUTTON_PACE = 0.05
PERMISSION_STORE = ("org.freedesktop.impl.portal.PermissionStore",
                    "/org/freedesktop/impl/portal/PermissionStore",
                    "org.freedesktop.impl.portal.PermissionStore")

SYSTEM_BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=%s</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/> <allow own="*"/>
    <allow send_destination="*" eavesdrop="true"/> <allow eavesdrop="true"/>
  </policy>
</busconfig>
"""


class GnomeDesktop(DesktopBase):
    def __init__(self, size=SCREEN, background=None, permission=None):
        super().__init__("kapto-gnome-")
        self.size = size
        self.bus = None
        self.kapto = None
        self._remote = None
        try:
            self.env = self._private_environment()
            self._start_buses()
            self._settings(background)
            self._start(["pipewire"])
            self._start_shell()
            self._start_portal()
            self.set_permission(permission)
        except BaseException:
            self.close()
            raise

    # --- set-up -----------------------------------------------------------

    def _private_environment(self):
        env = {k: v for k, v in os.environ.items()
               if not k.startswith(("XDG_", "DBUS_", "QT_", "WAYLAND_", "GNOME_", "KDE_"))}
        env.pop("DISPLAY", None)
        dirs = {}
        for name in ("home", "config", "data", "cache", "runtime", "pictures"):
            dirs[name] = os.path.join(self.root, name)
            os.makedirs(dirs[name], mode=0o700)
        with open(os.path.join(dirs["config"], "user-dirs.dirs"), "w") as f:
            f.write('XDG_PICTURES_DIR="%s"\n' % dirs["pictures"])
        self.pictures = dirs["pictures"]
        env.update(HOME=dirs["home"], XDG_CONFIG_HOME=dirs["config"], XDG_DATA_HOME=dirs["data"],
                   XDG_CACHE_HOME=dirs["cache"], XDG_RUNTIME_DIR=dirs["runtime"],
                   XDG_CURRENT_DESKTOP="GNOME", XDG_SESSION_TYPE="wayland",
                   XDG_SESSION_DESKTOP="gnome", LIBGL_ALWAYS_SOFTWARE="1", NO_AT_BRIDGE="1",
                   GTK_A11Y="none", GSETTINGS_BACKEND="dconf", WAYLAND_DISPLAY="wayland-0")
        return env

    def _start_buses(self):
        runtime = self.env["XDG_RUNTIME_DIR"]
        config = os.path.join(self.root, "system-bus.conf")
        with open(config, "w") as f:
            f.write(SYSTEM_BUS_CONFIG % os.path.join(runtime, "system_bus_socket"))
        self._start_bus(["--config-file=" + config])
        self.env["DBUS_SYSTEM_BUS_ADDRESS"] = "unix:path=" + os.path.join(runtime,
                                                                        "system_bus_socket")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self._start_bus(["--session"])
        self.bus = Gio.DBusConnection.new_for_address_sync(
            self.env["DBUS_SESSION_BUS_ADDRESS"],
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)

    def _start_bus(self, args):
        daemon = subprocess.Popen(["dbus-daemon", "--nofork", "--print-address"] + args,
                                  env=self.env, stdout=subprocess.PIPE,
                                  stderr=subprocess.DEVNULL, start_new_session=True)
        self.processes.append(daemon)
        address = daemon.stdout.readline().decode().strip()
        if not address:
            raise Failure("dbus-daemon did not start")
        return address

    def _settings(self, background):
        values = [("org.gnome.desktop.interface", "enable-animations", "false"),
                  ("org.gnome.desktop.interface", "enable-hot-corners", "false"),
                  ("org.gnome.desktop.session", "idle-delay", "uint32 0"),
                  ("org.gnome.desktop.screensaver", "lock-enabled", "false"),
                  ("org.gnome.desktop.screensaver", "idle-activation-enabled", "false"),
                  ("org.gnome.desktop.notifications", "show-banners", "false"),
                  ("org.gnome.shell", "welcome-dialog-last-shown-version", "'999'"),
                  ("org.gnome.desktop.background", "color-shading-type", "'solid'"),
                  ("org.gnome.desktop.background", "primary-color", "'#204060'")]
        uri = "'file://%s'" % background if background else "''"
        values += [("org.gnome.desktop.background", "picture-uri", uri),
                   ("org.gnome.desktop.background", "picture-uri-dark", uri),
                   ("org.gnome.desktop.background", "picture-options",
                    "'stretched'" if background else "'none'")]
        for schema, key, value in values:
            self.run(["gsettings", "set", schema, key, value])

    def _start_shell(self):
        log = os.path.join(self.root, "gnome-shell.log")
        env = dict(self.env)
        del env["WAYLAND_DISPLAY"]
        shell = self._start(["gnome-shell", "--headless", "--wayland", "--no-x11",
                             "--wayland-display=wayland-0",
                             "--virtual-monitor", "%dx%d" % self.size], env=env, log=log)

        def started():
            if shell.poll() is not None:
                raise Failure("gnome-shell ended:\n" + self.logs())
            with open(log, errors="replace") as f:
                return "GNOME Shell started at" in f.read() and os.path.exists(
                    os.path.join(self.env["XDG_RUNTIME_DIR"], "wayland-0"))
        wait_for("gnome-shell", started, timeout=60)
        self.call("org.gnome.Shell", "/org/gnome/Shell", "org.freedesktop.DBus.Properties", "Set",
                  GLib.Variant("(ssv)", ("org.gnome.Shell", "OverviewActive",
                                         GLib.Variant("b", False))))
        wait_for("the overview closed", lambda: not self.call(
            "org.gnome.Shell", "/org/gnome/Shell", "org.freedesktop.DBus.Properties", "Get",
            GLib.Variant("(ss)", ("org.gnome.Shell", "OverviewActive"))).unpack()[0])

    def _start_portal(self):
        self._start(["/usr/libexec/xdg-desktop-portal-gnome"])
        wait_for("the portal's GNOME backend",
                 lambda: self.has_name("org.freedesktop.impl.portal.desktop.gnome"))
        self._start(["/usr/libexec/xdg-desktop-portal"])
        wait_for("the portal", lambda: self.has_name("org.freedesktop.portal.Desktop"))

    def _start(self, argv, env=None, log=None):
        process = self._launch(argv, env or self.env,
                               log or self._log_path(os.path.basename(argv[0])))
        self.processes.append(process)
        return process

    def start_tray_watcher(self):
        """A notification area on the bus (tray_watcher.py), which GNOME lacks."""
        self._start([os.path.join(HERE, "tray_watcher.py")])
        wait_for("the tray watcher", lambda: self.has_name("org.kde.StatusNotifierWatcher"))

    def start_kapto(self, binary, **env):
        """Starts kapto; returns once its window is on the screen."""
        before = self.screenshot(os.path.join(self.root, "before-kapto.png"))
        self.kapto = self._start([binary], env=dict(self.env, **env),
                                 log=os.path.join(self.root, "kapto.log"))
        wait_for("kapto's window", lambda: self.kapto.poll() is None and not self.same_pictures(
            before, self.screenshot(os.path.join(self.root, "with-kapto.png"))), timeout=30)
        # Drawn and given the focus (its title bar changes with it).
        self.steady_screen(os.path.join(self.root, "with-kapto.png"))
        return self.kapto

    # --- tools ------------------------------------------------------------

    def keep_differing(self, name, capture, screens):
        """Copies `capture` and the `screens` it was held against ({label:
        path}) into a folder that outlives the desktop, each screen with an
        ImageMagick `compare` picture of it against the capture (differing
        pixels in red); returns the folder, for a failure's report."""
        folder = os.path.join(os.getcwd(), "gnome-e2e-%s-failure" % name)
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
        kept_capture = os.path.join(folder, "capture.png")
        shutil.copy(capture, kept_capture)
        for label, path in screens.items():
            kept = os.path.join(folder, label + ".png")
            shutil.copy(path, kept)
            subprocess.run(["compare", "-metric", "AE", kept_capture, kept,
                            os.path.join(folder, label + "-diff.png")], capture_output=True)
        return folder

    def clipboard_types(self):
        result = subprocess.run(["wl-paste", "--list-types"], env=self.env, capture_output=True,
                                text=True, timeout=20)
        return result.stdout.split() if result.returncode == 0 else []

    def clipboard(self, mime):
        return subprocess.run(["wl-paste", "--no-newline", "--type", mime], env=self.env,
                              capture_output=True, timeout=20).stdout

    def portal_files_left(self):
        """Screenshot files the portal put in the Pictures folder or HOME."""
        found = []
        for folder in (self.pictures, self.env["HOME"]):
            found += [os.path.join(folder, n) for n in os.listdir(folder)
                      if n.startswith("Screenshot")]
        return found


    def run(self, argv, check=True):
        result = subprocess.run(argv, env=self.env, capture_output=True, timeout=60)
        if check and result.returncode != 0:
            raise Failure("%s failed: %s" % (" ".join(argv), result.stderr.decode(errors="replace")))
        return result.stdout.decode(errors="replace")

    def call(self, dest, path, iface, method, args=None, timeout_ms=20000):
        return self.bus.call_sync(dest, path, iface, method, args, None,
                                  Gio.DBusCallFlags.NONE, timeout_ms, None)

    def has_name(self, name):
        return self.call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                         "NameHasOwner", GLib.Variant("(s)", (name,))).unpack()[0]

    def set_permission(self, value):
        """The portal's stored answer for unsandboxed programs: "yes", "no",
        or None (none stored: GNOME asks)."""
        if value is None:
            try:
                self.call(*PERMISSION_STORE, "DeletePermission",
                          GLib.Variant("(sss)", ("screenshot", "screenshot", "")))
            except GLib.Error:
                pass  # nothing stored
        else:
            self.call(*PERMISSION_STORE, "SetPermission",
                      GLib.Variant("(sbssas)", ("screenshot", True, "screenshot", "", [value])))

    def screenshot(self, path):
        """The screen as GNOME Shell itself sees it, as a PNG file."""
        if not self.has_name("org.gnome.Screenshot"):
            self.call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                      "RequestName", GLib.Variant("(su)", ("org.gnome.Screenshot", 4)))
        wait_for("the shell's screenshot", lambda: self._shell_screenshot(path))
        return path

    def _shell_screenshot(self, path):
        try:
            return self.call("org.gnome.Shell.Screenshot", "/org/gnome/Shell/Screenshot",
                             "org.gnome.Shell.Screenshot", "Screenshot",
                             GLib.Variant("(bbs)", (False, False, path))).unpack()
        except GLib.Error:
            return None  # the shell has not seen the name's new owner yet

    def key(self, *chords):
        """Presses each chord ("Alt_L+e", "Down", "Control_L+c") in turn on
        the virtual keyboard, releasing its keys in reverse order, each
        event once mutter has handled the one before (see _input)."""
        for chord in chords:
            names = chord.split("+")
            for name, down in [(n, True) for n in names] + [(n, False) for n in reversed(names)]:
                self._input("NotifyKeyboardKeysym", "(ub)",
                            (KEYSYMS.get(name, ord(name[0])), down), KEY_PACE)

    def pointer_move(self, x, y):
        """Moves mutter's virtual pointer to (x, y), from the top left
        corner where it is pushed first."""
        self._input("NotifyPointerMotionRelative", "(dd)", (-100000.0, -100000.0))
        self._input("NotifyPointerMotionRelative", "(dd)", (float(x), float(y)))

    def pointer_button(self, down):
        self._input("NotifyPointerButton", "(ib)", (0x110, down), BUTTON_PACE)  # BTN_LEFT

    def pointer_click(self, x, y):
        self.pointer_move(x, y)
        self.pointer_button(True)
        self.pointer_button(False)

    def pointer_drag(self, start, end):
        self.pointer_move(*start)
        self.pointer_button(True)
        self._input("NotifyPointerMotionRelative", "(dd)",
                    (float(end[0] - start[0]), float(end[1] - start[1])), BUTTON_PACE)
        self.pointer_button(False)

    def _input(self, method, signature, args, pace=0):
        """Sends one event of the virtual keyboard or pointer and returns
        once mutter has handled it as the user's: its idle monitor, which
        every input event resets, fires a watch set just before (the
        method's own reply comes as soon as the event is queued). Then
        `pace` seconds more: mutter has sent the event on, but the program
        has not yet acted on it. Qt opens a menu with the serial of the
        last input event it has read, so a release read before the menu is
        shown gets the menu refused (without the pace, a GNOME test's
        capture from the menu did not come); a wait for the menu itself
        needs the tests to press and release in separate steps."""
        fired = []
        subscription = self.bus.signal_subscribe(
            None, "org.gnome.Mutter.IdleMonitor", "WatchFired", IDLE_MONITOR, None,
            Gio.DBusSignalFlags.NONE, lambda *signal: fired.append(signal[5].unpack()[0]))
        try:
            watch = self.call("org.gnome.Mutter.IdleMonitor", IDLE_MONITOR,
                              "org.gnome.Mutter.IdleMonitor", "AddUserActiveWatch").unpack()[0]
            self.call("org.gnome.Mutter.RemoteDesktop", self._remote_session(),
                      "org.gnome.Mutter.RemoteDesktop.Session", method,
                      GLib.Variant(signature, args))
            context = GLib.MainContext.default()

            def handled():
                while context.iteration(False):
                    pass
                return watch in fired
            wait_for("mutter to handle %s%s" % (method, args), handled, timeout=20,
                     interval=0.002)
        finally:
            self.bus.signal_unsubscribe(subscription)
        time.sleep(pace)

    def _remote_session(self):
        if self._remote is None:
            self._remote = self.call("org.gnome.Mutter.RemoteDesktop",
                                     "/org/gnome/Mutter/RemoteDesktop",
                                     "org.gnome.Mutter.RemoteDesktop", "CreateSession").unpack()[0]
            self.call("org.gnome.Mutter.RemoteDesktop", self._remote,
                      "org.gnome.Mutter.RemoteDesktop.Session", "Start")
        return self._remote

    # --- end --------------------------------------------------------------

    def close(self):
        if self.kapto is not None and self.kapto.poll() is None:
            self.kapto.kill()
            self.kapto.wait()
        if self.bus is not None:
            self.bus.close_sync(None)
        # Services the bus started on demand (permission store, dconf...)
        # carry its address; they end with it but are stopped first.
        started = self._activated()
        self._stop_processes()
        for pid in started:
            try:
                os.kill(pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        doc = os.path.join(self.root, "runtime", "doc")
        if os.path.ismount(doc):
            subprocess.run(["fusermount3", "-u", doc], capture_output=True)
        self._remove_root()

    def _activated(self):
        address = self.env.get("DBUS_SESSION_BUS_ADDRESS") if hasattr(self, "env") else None
        if not address:
            return []
        mark = ("DBUS_STARTER_ADDRESS=" + address).encode()
        pids = []
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                with open("/proc/%s/environ" % entry, "rb") as f:
                    if mark in f.read().split(b"\0"):
                        pids.append(int(entry))
            except OSError:
                pass
        return pids
