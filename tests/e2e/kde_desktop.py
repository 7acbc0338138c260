# SPDX-License-Identifier: GPL-3.0-or-later
"""A private headless KWin (Wayland) desktop for end-to-end tests.

KdeDesktop starts, with every file under a private folder, a session bus of
its own and `kwin_wayland --virtual` (one output, Mesa's software OpenGL).
The packaged kwin_wayland carries a file capability that some sandboxes
refuse to execute: a plain copy runs, under the same file name (its Qt
platform plugin insists on it).

KWin grants its screenshot interface (org.kde.KWin.ScreenShot2) and its
fake-input protocol only to programs named, by their real path, in Exec=
of an installed desktop file that lists them
(X-KDE-DBUS-Restricted-Interfaces, X-KDE-Wayland-Interfaces), once
kbuildsycoca5 has read it: authorise() writes such a file in the private
XDG_DATA_HOME. Read-back for checks: CaptureWorkspace by an authorised copy
of the Python interpreter running this module, and the active window's
frame from a KWin script. A background picture is shown by swaybg (KWin
has layer-shell).

Needs python3-gi (run the tests with the system's python3).
"""

import hashlib
import os
import shutil
import subprocess
import sys
import threading
import time

from desktop_base import DesktopBase
from waiting import Failure, wait_for  # noqa: F401 (the tests take them from here too)

HERE = os.path.dirname(os.path.abspath(__file__))
SCREEN = (1024, 768)

KWINRC = """[Windows]
FocusStealingPreventionLevel=0
Placement=Centered
[Compositing]
LatencyPolicy=ExtremelyLow
[ElectricBorders]
TopLeft=None
[Plugins]
blurEnabled=false
contrastEnabled=false
slidingpopupsEnabled=false
kwin4_effect_fadeEnabled=false
kwin4_effect_scaleEnabled=false
kwin4_effect_maximizeEnabled=false
kwin4_effect_loginEnabled=false
kwin4_effect_squashEnabled=false
"""


class KdeDesktop(DesktopBase):
    def __init__(self, size=SCREEN, background=None):
        super().__init__("kapto-kde-")
        self.size = size
        self.kapto = None
        try:
            self.env = self._private_environment()
            self.env["DBUS_SESSION_BUS_ADDRESS"] = self._start_bus()
            self.shooter = os.path.join(self.root, "bin", "shot-python")
            shutil.copy(os.path.realpath(sys.executable), self.shooter)
            self.authorise(self.shooter)
            self._start_kwin()
            if background:
                self._start(["swaybg", "-i", background, "-m", "stretch"])
                wait_for("the background", lambda: self._shows(background))
        except BaseException:
            self.close()
            raise

    # --- set-up -----------------------------------------------------------

    def _private_environment(self):
        env = {k: v for k, v in os.environ.items()
               if not k.startswith(("XDG_", "DBUS_", "QT_", "WAYLAND_", "GNOME_", "KDE_", "KWIN_"))}
        env.pop("DISPLAY", None)
        dirs = {}
        for name in ("home", "config", "data", "cache", "runtime", "bin"):
            dirs[name] = os.path.join(self.root, name)
            os.makedirs(dirs[name], mode=0o700)
        os.makedirs(os.path.join(dirs["data"], "applications"))
        with open(os.path.join(dirs["config"], "kwinrc"), "w") as f:
            f.write(KWINRC)
        with open(os.path.join(dirs["config"], "kdeglobals"), "w") as f:
            f.write("[KDE]\nAnimationDurationFactor=0\n")
        with open(os.path.join(dirs["config"], "kscreenlockerrc"), "w") as f:
            f.write("[Daemon]\nAutolock=false\nLockOnResume=false\n")
        env.update(HOME=dirs["home"], XDG_CONFIG_HOME=dirs["config"], XDG_DATA_HOME=dirs["data"],
                   XDG_CACHE_HOME=dirs["cache"], XDG_RUNTIME_DIR=dirs["runtime"],
                   XDG_CURRENT_DESKTOP="KDE", XDG_SESSION_TYPE="wayland",
                   XDG_SESSION_DESKTOP="KDE", KDE_FULL_SESSION="true", KDE_SESSION_VERSION="5",
                   LIBGL_ALWAYS_SOFTWARE="1", NO_AT_BRIDGE="1", QT_QPA_PLATFORM="wayland")
        return env

    def _start_bus(self):
        daemon = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address"],
                                  env=self.env, stdout=subprocess.PIPE,
                                  stderr=subprocess.DEVNULL, start_new_session=True)
        self.processes.append(daemon)
        address = daemon.stdout.readline().decode().strip()
        if not address:
            raise Failure("dbus-daemon did not start")
        return address

    def _start_kwin(self):
        kwin = os.path.join(self.root, "bin", "kwin_wayland")
        shutil.copy("/usr/bin/kwin_wayland", kwin)
        log = os.path.join(self.root, "kwin.log")
        self.kwin_log = log
        process = self._start([kwin, "--virtual", "--width", str(self.size[0]),
                               "--height", str(self.size[1]), "--socket", "wayland-0",
                               "--no-lockscreen", "--no-global-shortcuts", "--no-kactivities"],
                              log=log)

        def ready():  # the socket, and the screenshot interface (an effect) exported
            if process.poll() is not None:
                raise Failure("kwin_wayland ended:\n" + self.logs())
            return os.path.exists(os.path.join(self.env["XDG_RUNTIME_DIR"], "wayland-0")) and \
                "org.kde.KWin.ScreenShot2" in self.run(
                    ["gdbus", "introspect", "--session", "--dest", "org.kde.KWin",
                     "--object-path", "/org/kde/KWin/ScreenShot2"], check=False)
        wait_for("kwin_wayland", ready, timeout=60, interval=0.1)
        self.env["WAYLAND_DISPLAY"] = "wayland-0"

    def _start(self, argv, env=None, log=None):
        process = self._launch(argv, env or self.env,
                               log or self._log_path(os.path.basename(argv[0])))
        self.processes.append(process)
        return process

    def authorise(self, binary, screenshot=True, fake_input=False):
        """Lets `binary` call ScreenShot2 and, with fake_input, bind KWin's
        fake-input protocol."""
        binary = os.path.realpath(binary)
        name = "kapto-test-%s.desktop" % hashlib.md5(binary.encode()).hexdigest()[:12]
        lines = ["[Desktop Entry]", "Type=Application", "Name=" + os.path.basename(binary),
                 "Exec=" + binary, "NoDisplay=true"]
        if screenshot:
            lines.append("X-KDE-DBUS-Restricted-Interfaces=org.kde.KWin.ScreenShot2")
        if fake_input:
            lines.append("X-KDE-Wayland-Interfaces=org_kde_kwin_fake_input")
        with open(os.path.join(self.env["XDG_DATA_HOME"], "applications", name), "w") as f:
            f.write("\n".join(lines) + "\n")
        self.run(["kbuildsycoca5", "--noincremental"])

    # --- tools ------------------------------------------------------------

    def run(self, argv, check=True):
        result = subprocess.run(argv, env=self.env, capture_output=True, timeout=60)
        if check and result.returncode != 0:
            raise Failure("%s failed: %s" % (" ".join(argv), result.stderr.decode(errors="replace")))
        return result.stdout.decode(errors="replace")

    def _shows(self, picture):
        return self.same_pictures(picture, self.screenshot(os.path.join(self.root, "bg.png")))

    def screenshot(self, path):
        """The screen as KWin gives it (CaptureWorkspace), as a PNG file."""
        self.run([self.shooter, os.path.abspath(__file__), "shot", path])
        return path

    def evaluate(self, expression, setup=""):
        """What a KWin script prints for `expression` (a string), run after
        the statements `setup`."""
        tag = "eval%d_%d" % (os.getpid(), time.monotonic_ns())
        script = os.path.join(self.root, tag + ".js")
        with open(script, "w") as f:
            f.write('%s\nprint("%s " + (%s));\n' % (setup, tag, expression))
        call = ["gdbus", "call", "--session", "--dest", "org.kde.KWin", "--object-path",
                "/Scripting", "--method"]
        self.run(call + ["org.kde.kwin.Scripting.loadScript", script, tag])
        self.run(call + ["org.kde.kwin.Scripting.start"])

        def printed():
            with open(self.kwin_log, errors="replace") as f:
                lines = [l for l in f if l.startswith("js: %s " % tag)]
            return lines and lines[0].split(" ", 2)[2].strip()
        line = wait_for("KWin's script", printed, timeout=10)
        self.run(call + ["org.kde.kwin.Scripting.unloadScript", tag])
        return line

    def active_window(self):
        """(caption, frame x, y, width, height) of KWin's active window, or None."""
        line = self.evaluate('c ? [c.caption, c.frameGeometry.x, c.frameGeometry.y, '
                             'c.frameGeometry.width, c.frameGeometry.height].join("|") : "none"',
                             setup="var c = workspace.activeClient;")
        if line == "none":
            return None
        caption, *numbers = line.split("|")
        return (caption,) + tuple(int(float(n)) for n in numbers)

    def clipboard_types(self):
        """The clipboard's types; none when it is empty (wl-paste then waits
        for an offer on KWin: it is given a few seconds)."""
        try:
            result = subprocess.run(["wl-paste", "--list-types"], env=self.env,
                                    capture_output=True, text=True, timeout=5)
        except subprocess.TimeoutExpired:
            return []
        return result.stdout.split() if result.returncode == 0 else []

    def clipboard(self, mime):
        return subprocess.run(["wl-paste", "--no-newline", "--type", mime], env=self.env,
                              capture_output=True, timeout=20).stdout

    def start_tray_watcher(self):
        """A notification area on the bus (tray_watcher.py), which a KWin
        without plasmashell lacks."""
        self._start([os.path.join(HERE, "tray_watcher.py")])
        wait_for("the tray watcher", lambda: "org.kde.StatusNotifierWatcher" in self.run(
            ["gdbus", "call", "--session", "--dest", "org.freedesktop.DBus", "--object-path",
             "/org/freedesktop/DBus", "--method", "org.freedesktop.DBus.ListNames"]))

    def start(self, argv, caption, **env):
        """Starts a program; returns once its window called `caption` is active."""
        process = self._start(argv, env=dict(self.env, **env),
                              log=os.path.join(self.root, os.path.basename(argv[0]) + ".log"))
        wait_for("the window " + caption, lambda: process.poll() is None and (
            self.active_window() or ("",))[0] == caption)
        self.steady_screen(os.path.join(self.root, "started.png"))  # drawn
        return process


def _capture_workspace(out):
    """CaptureWorkspace into a PNG file (run by the authorised interpreter)."""
    from gi.repository import Gio, GLib
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    read_end, write_end = os.pipe()
    fds = Gio.UnixFDList.new()
    index = fds.append(write_end)
    os.close(write_end)
    data = bytearray()

    def reader():
        while True:
            chunk = os.read(read_end, 1 << 20)
            if not chunk:
                break
            data.extend(chunk)
    thread = threading.Thread(target=reader)
    thread.start()
    options = {"include-cursor": GLib.Variant("b", False),
               "native-resolution": GLib.Variant("b", True)}
    reply, _ = bus.call_with_unix_fd_list_sync(
        "org.kde.KWin", "/org/kde/KWin/ScreenShot2", "org.kde.KWin.ScreenShot2",
        "CaptureWorkspace", GLib.Variant("(a{sv}h)", (options, index)),
        GLib.VariantType("(a{sv})"), Gio.DBusCallFlags.NONE, 20000, fds, None)
    del fds
    thread.join()
    meta = reply.unpack()[0]
    width, height, stride = meta["width"], meta["height"], meta["stride"]
    rows = b"".join(bytes(data[y * stride:y * stride + width * 4]) for y in range(height))
    # Opaque screen pixels: blue, green, red, alpha in memory.
    subprocess.run(["convert", "-size", "%dx%d" % (width, height), "-depth", "8", "bgra:-",
                    "-alpha", "off", "PNG24:" + out], input=rows, check=True)


if __name__ == "__main__" and sys.argv[1:2] == ["shot"]:
    _capture_workspace(sys.argv[2])
