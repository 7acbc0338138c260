# SPDX-License-Identifier: GPL-3.0-or-later
"""A private headless Wayland desktop for the end-to-end tests of kapto.

    with WaylandSession(pointer=PATH_TO_kapto_wl_pointer) as s:
        kapto = s.start(["kapto"])
        view = s.wait_for_view(pid=kapto.pid)
        ...

Each session starts sway (headless backend, pixman renderer, one output
HEADLESS-1 showing a known picture as its background), a private D-Bus
session bus, PipeWire, xdg-desktop-portal with its -wlr and -gtk backends,
a StatusNotifierWatcher standing in for a tray (status_notifier_watcher.py),
and stops all of them, by their ids, when it closes. sway refuses to run as
root: as root only sway runs as SWAY_USER (default nobody) with a runtime
folder of its own, and clients reach its sockets by absolute path.

Helpers: the sway IPC (tree, views, focus, frames, commands), keys (wtype),
a virtual pointer (kapto_wl_pointer), read-back with grim and wl-paste.
Needs: sway swaybg grim wtype wl-clipboard dbus pipewire xdg-desktop-portal
xdg-desktop-portal-wlr xdg-desktop-portal-gtk libglib2.0-bin imagemagick
util-linux (setpriv); xwayland and x11-xserver-utils for xwayland=True.
"""

import json
import os
import pwd
import socket
import struct
import subprocess
import sys
import time

from desktop_base import DesktopBase
from waiting import Failure, wait_for  # noqa: F401 (the tests take them from here too)

HERE = os.path.dirname(os.path.abspath(__file__))
SIZE = (1024, 768)
OUTPUT = "HEADLESS-1"
IPC_MAGIC = b"i3-ipc"
IPC_COMMAND, IPC_GET_OUTPUTS, IPC_GET_TREE, IPC_GET_INPUTS = 0, 3, 4, 100
# How long the session's held keyboard (a sleeping wtype) lasts: longer
# than any test, in milliseconds.
KEYBOARD_HELD_MS = 3600 * 1000


def make_pattern(path, size):
    """A picture every pixel of which matters: four coloured quarters, a grey
    ramp, a one-pixel checkerboard and a yellow square across the middle."""
    w, h = size
    hw, hh = w // 2, h // 2
    subprocess.run(
        ["convert", "-size", "%dx%d" % (hw, hh), "xc:#d02020",
         "-size", "%dx%d" % (w - hw, hh), "xc:#20a040", "+append",
         "(", "-size", "%dx%d" % (hw, h - hh), "xc:#2040c0",
         "(", "-size", "%dx%d" % (h - hh, w - hw), "gradient:white-black", "-rotate", "90", ")",
         "+append", ")", "-append",
         "(", "-size", "64x64", "pattern:gray50", ")", "-geometry", "+16+16", "-composite",
         "-fill", "#ffe000", "-draw", "rectangle %d,%d %d,%d" % (hw - 40, hh - 40, hw + 39, hh + 39),
         "+repage", "-depth", "8", "-type", "TrueColor", "png24:" + path],
        check=True)


class WaylandSession(DesktopBase):
    LOG_TAIL = 3000

    def __init__(self, size=SIZE, scale=1, portal=True, tray=True, xwayland=False, pointer=None,
                 backdrop=True, sway_config=(), pattern=make_pattern):
        """portal=False: no portal at all, not even one the bus could start.
        pattern(path, size) makes the backdrop's picture file."""
        super().__init__("kapto-wl-")
        self.size = size
        self.scale = scale
        os.chmod(self.root, 0o755)  # sway's user must reach its folder inside
        # self.processes holds (name, Popen), stopped in reverse order.
        self.pointer_binary = pointer
        self._pointer = None
        self.env = self._private_environment()
        self.backdrop = os.path.join(self.root, "backdrop.png") if backdrop else None
        try:
            if backdrop:
                pattern(self.backdrop, (size[0] * scale, size[1] * scale))
                os.chmod(self.backdrop, 0o644)
            self._start_sway(xwayland, sway_config)
            self._hold_keyboard()
            self._start_bus(activation=portal)
            if portal:
                self._start_portals()
            if tray:
                self._start_tray()
            if backdrop:
                # Each look reads the whole output and the picture back: at 8K
                # several seconds on a loaded machine, so the patience grows
                # with the pixels.
                pixels = size[0] * scale * size[1] * scale
                wait_for("the backdrop on the screen", self._backdrop_shown,
                         timeout=max(30, pixels / 250000))
            if pointer:
                # Before any client: sway gives its seat a pointer only while
                # a pointer device exists, and a client that starts without
                # one misses the first clicks. sway draws it into the output's
                # pictures: it rests in the bottom right corner.
                self.park_pointer()
        except BaseException:
            sys.stderr.write(self.logs())
            self.close()
            raise

    # --- set-up -----------------------------------------------------------

    def _private_environment(self):
        env = {k: v for k, v in os.environ.items()
               if not k.startswith(("XDG_", "DBUS_", "QT_", "WAYLAND_", "SWAYSOCK", "DISPLAY"))}
        for name in ("home", "config", "data", "cache", "runtime", "pictures"):
            os.makedirs(os.path.join(self.root, name), mode=0o700)
        env.update(HOME=os.path.join(self.root, "home"),
                   XDG_CONFIG_HOME=os.path.join(self.root, "config"),
                   XDG_DATA_HOME=os.path.join(self.root, "data"),
                   XDG_CACHE_HOME=os.path.join(self.root, "cache"),
                   XDG_RUNTIME_DIR=os.path.join(self.root, "runtime"),
                   XDG_CURRENT_DESKTOP="sway", XDG_SESSION_TYPE="wayland",
                   QT_QPA_PLATFORM="wayland")
        return env

    def _start_sway(self, xwayland, extra):
        wl = os.path.join(self.root, "wl")
        os.makedirs(wl, mode=0o700)
        prefix = []
        if os.getuid() == 0:
            user = pwd.getpwnam(os.environ.get("SWAY_USER", "nobody"))
            os.chown(wl, user.pw_uid, user.pw_gid)
            prefix = ["setpriv", "--reuid=%d" % user.pw_uid, "--regid=%d" % user.pw_gid,
                      "--clear-groups"]
        w, h = self.size
        background = ("bg %s center #000000" % self.backdrop) if self.backdrop \
            else "bg #000000 solid_color"
        config = os.path.join(self.root, "sway.conf")
        with open(config, "w") as f:
            f.write("output %s mode %dx%d position 0 0 scale %s %s\n"
                    % (OUTPUT, w * self.scale, h * self.scale, self.scale, background))
            f.write("default_border normal\nfocus_follows_mouse no\n")
            f.write("xwayland %s\n" % ("enable" if xwayland else "disable"))
            f.write("exec env > %s/child-env\n" % wl)
            for line in extra:
                f.write(line + "\n")
        os.chmod(config, 0o644)
        env = dict(self.env, XDG_RUNTIME_DIR=wl, WLR_BACKENDS="headless",
                   WLR_LIBINPUT_NO_DEVICES="1", WLR_RENDERER="pixman", HOME=wl)
        self._start("sway", prefix + ["sway", "-c", config], env=env)

        def sockets():
            names = os.listdir(wl)
            display = [n for n in names if n.startswith("wayland-") and not n.endswith(".lock")]
            ipc = [n for n in names if n.startswith("sway-ipc.")]
            started = "child-env" in names and os.path.getsize(os.path.join(wl, "child-env"))
            if display and ipc and started:
                return os.path.join(wl, display[0]), os.path.join(wl, ipc[0])
            return None
        display, ipc = wait_for("sway's sockets", sockets)
        self.env.update(WAYLAND_DISPLAY=display, SWAYSOCK=ipc)
        if xwayland:
            with open(os.path.join(wl, "child-env")) as f:
                x = [line[8:].strip() for line in f if line.startswith("DISPLAY=")]
            self.xwayland_display = x[0] if x else None
            if self.xwayland_display and prefix:
                # Xwayland runs as sway's user and lets in only its X clients.
                subprocess.run(prefix + ["env", "DISPLAY=" + self.xwayland_display,
                                         "XDG_RUNTIME_DIR=" + wl, "xhost",
                                         "+si:localuser:root"],
                               check=True, capture_output=True, timeout=30)

    def _hold_keyboard(self):
        """A virtual keyboard that stays for the whole session, before any
        client. sway's seat has a keyboard only while a keyboard device
        exists, and a client binds its keyboard only once told the seat has
        one: with a device made by each wtype alone, the first key of every
        call reached a client not yet listening. wtype sleeping for longer
        than any test holds one; sway lists it once it is the seat's."""
        self._start("wtype-keyboard", ["wtype", "-s", str(KEYBOARD_HELD_MS)])
        wait_for("the held keyboard on sway's seat", lambda: any(
            device.get("type") == "keyboard" for device in self.ipc(IPC_GET_INPUTS)))

    def _start_bus(self, activation):
        # Without activation the bus finds no service files, so that no portal
        # can be started on demand either.
        env = None if activation else dict(self.env, XDG_DATA_DIRS=os.path.join(self.root, "data"))
        bus = self._start("dbus-daemon", ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                                          "--print-address=1"], env=env, stdout=subprocess.PIPE)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().decode().strip()
        pipewire = self._start("pipewire", ["pipewire"])
        wait_for("PipeWire", lambda: os.path.exists(
            os.path.join(self.env["XDG_RUNTIME_DIR"], "pipewire-0")) or pipewire.poll())

    def _start_portals(self):
        # Started here, not by D-Bus activation, which would give them the bus
        # daemon's environment (no WAYLAND_DISPLAY).
        self._start("xdg-desktop-portal-wlr", ["/usr/libexec/xdg-desktop-portal-wlr"])
        self._start("xdg-desktop-portal-gtk", ["/usr/libexec/xdg-desktop-portal-gtk"])
        wait_for("the portal backends",
                 lambda: self.has_bus_name("org.freedesktop.impl.portal.desktop.wlr")
                 and self.has_bus_name("org.freedesktop.impl.portal.desktop.gtk"))
        self._start("xdg-desktop-portal", ["/usr/libexec/xdg-desktop-portal"])
        wait_for("the portal", lambda: self.has_bus_name("org.freedesktop.portal.Desktop"))

    def _start_tray(self):
        self.tray = self._start("status_notifier_watcher",
                                ["/usr/bin/python3", os.path.join(HERE, "status_notifier_watcher.py")],
                                stdout=subprocess.PIPE)
        self._items = []
        if self.tray.stdout.readline().strip() != b"ready":
            raise Failure("the StatusNotifierWatcher did not start")

    def tray_items(self):
        """The (service, path) of every item registered with the watcher."""
        import select
        while select.select([self.tray.stdout], [], [], 0)[0]:
            line = self.tray.stdout.readline().decode().split()
            if not line:
                break
            if line[0] == "item":
                self._items.append((line[1], line[2]))
            elif line[0] == "gone":
                self._items = [i for i in self._items if i[0] + i[1] != line[1]]
        return list(self._items)

    def tray_menu(self, label, item=None):
        """Chooses `label` in the menu of a tray item (the first one when none
        is named), as a panel does when the user clicks the entry."""
        item = item or wait_for("an item in the tray", self.tray_items)[0]
        self.run(["/usr/bin/python3", os.path.join(HERE, "tray_menu.py"), item[0], item[1], label])

    def _backdrop_shown(self):
        return self.same_image(self.grim(), self.backdrop)

    def _start(self, name, argv, env=None, stdout=None, **kwargs):
        process = self._launch(argv, env or self.env, self._log_path(name), stdout=stdout,
                               **kwargs)
        self.processes.append((name, process))
        return process

    def _running(self):
        return [process for _, process in self.processes]

    def start(self, argv, name=None, env=None, **kwargs):
        """Starts a client of the session (its output goes to a log)."""
        return self._start(name or os.path.basename(argv[0]), argv,
                           env=dict(self.env, **(env or {})), **kwargs)

    def close(self):
        if self._pointer and self._pointer.poll() is None:
            self._pointer.stdin.close()
        super().close()

    # --- tools ------------------------------------------------------------

    def run(self, argv, check=True, binary=False, input=None, env=None):
        result = subprocess.run(argv, env=dict(self.env, **(env or {})), capture_output=True,
                                timeout=60, input=input)
        if check and result.returncode != 0:
            raise Failure("%s failed: %s" % (" ".join(argv),
                                              result.stderr.decode(errors="replace")))
        return result.stdout if binary else result.stdout.decode(errors="replace")

    def has_bus_name(self, name):
        out = self.run(["gdbus", "call", "--session", "--dest", "org.freedesktop.DBus",
                        "--object-path", "/org/freedesktop/DBus", "--method",
                        "org.freedesktop.DBus.NameHasOwner", name], check=False)
        return "true" in out

    # --- sway's IPC --------------------------------------------------------

    def ipc(self, kind, payload=""):
        data = payload.encode()
        with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as s:
            s.settimeout(10)
            s.connect(self.env["SWAYSOCK"])
            s.sendall(IPC_MAGIC + struct.pack("=II", len(data), kind) + data)
            header = b""
            while len(header) < 14:
                header += s.recv(14 - len(header))
            length, _ = struct.unpack("=II", header[6:])
            body = b""
            while len(body) < length:
                body += s.recv(length - len(body))
        return json.loads(body)

    def command(self, text):
        results = self.ipc(IPC_COMMAND, text)
        if not all(r.get("success") for r in results):
            raise Failure("sway refused %r: %s" % (text, results))

    def tree(self):
        return self.ipc(IPC_GET_TREE)

    def views(self):
        """Every window (view) in the tree, with its parent node."""
        found = []

        def walk(node, parent):
            if node.get("type") in ("con", "floating_con") and node.get("shell"):
                found.append((node, parent))
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child, node)
        walk(self.tree(), None)
        return found

    def view(self, pid=None, app_id=None, title=None, visible=True, size=None):
        """The first window that matches; `size` (w, h) is its surface's, which
        sway shows once it has placed the window."""
        for node, _ in self.views():
            if size is not None and (node["window_rect"]["width"],
                                     node["window_rect"]["height"]) != tuple(size):
                continue
            if pid is not None and node.get("pid") != pid:
                continue
            if app_id is not None and node.get("app_id") != app_id:
                continue
            if title is not None and node.get("name") != title:
                continue
            if visible and not node.get("visible"):
                continue
            return node
        return None

    def wait_for_view(self, timeout=30, **match):
        return wait_for("a window %s" % match, lambda: self.view(**match), timeout)

    def wait_gone(self, timeout=30, **match):
        wait_for("no window %s" % match, lambda: self.view(**match) is None, timeout)

    def focused(self):
        for node, _ in self.views():
            if node.get("focused"):
                return node
        return None

    @staticmethod
    def frame(node):
        """A window's frame (x, y, w, h) in the layout: sway's `rect` leaves
        out the title bar, which sits right above it, `deco_rect` tall."""
        r, d = node["rect"], node["deco_rect"]
        return (r["x"], r["y"] - d["height"], r["width"], r["height"] + d["height"])

    @staticmethod
    def content(node):
        """Where the program's own surface is (x, y, w, h) in the layout. It
        is counted from the bottom: while sway settles a new window, `rect`
        may still hold the title bar and `window_rect.y` leaves it out."""
        r, w = node["rect"], node["window_rect"]
        bottom = r["y"] + r["height"] - node.get("current_border_width", 0)
        return (r["x"] + w["x"], bottom - w["height"], w["width"], w["height"])

    # --- input -------------------------------------------------------------

    def keys(self, *args):
        """wtype `args`: it returns once sway has taken every key (a round
        trip after each), which goes to a client that has its keyboard
        already (see _hold_keyboard)."""
        self.run(["wtype"] + list(args))

    def pointer(self, *commands):
        """Runs commands of the virtual pointer ("move X Y", "click [N]"), each
        answered once the compositor has handled it."""
        if self._pointer is None:
            if not self.pointer_binary:
                raise Failure("no virtual pointer program given")
            w, h = self.size
            self._pointer = self._start("wl_pointer", [self.pointer_binary, str(w), str(h)],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE)
            if self._pointer.stdout.readline().strip() != b"ready":
                raise Failure("the virtual pointer did not start")
        for c in commands:
            self._pointer.stdin.write((c + "\n").encode())
            self._pointer.stdin.flush()
            if self._pointer.stdout.readline().strip() != b"ok":
                raise Failure("the virtual pointer failed at %r" % c)

    def span_pointer(self, size):
        """Makes the virtual pointer's moves span `size` (w, h), the layout's
        logical size after an output was added: sway maps them onto the
        whole layout. The pointer in use is ended; the next move starts one."""
        self.size = size
        if self._pointer is not None:
            self._pointer.stdin.close()
            self._pointer.wait(10)
            self._pointer = None

    def click(self, x, y, button=1):
        self.pointer("move %d %d" % (x, y), "click %d" % button)

    # --- read-back ---------------------------------------------------------

    def screenshot(self, path):
        """The screen as a PNG file (for steady_screen)."""
        return self.grim(path)

    def grim(self, path=None, region=None):
        """The screen (or a region x, y, w, h of the layout) as a PNG file."""
        path = path or os.path.join(self.root, "grim-%d.png" % time.monotonic_ns())
        argv = ["grim"]
        if region:
            argv += ["-g", "%d,%d %dx%d" % region]
        self.run(argv + [path])
        return path

    def wl_paste(self, mime="image/png"):
        """What the clipboard holds as `mime`, or None."""
        result = subprocess.run(["wl-paste", "--no-newline", "--type", mime], env=self.env,
                                capture_output=True, timeout=30)
        return result.stdout if result.returncode == 0 else None

    def write(self, name, data):
        path = os.path.join(self.root, name)
        with open(path, "wb") as f:
            f.write(data)
        return path

    def pixels(self, png, crop=None):
        """Raw RGB bytes of an image file, or of a region (x, y, w, h) of it."""
        argv = ["convert", png]
        if crop:
            argv += ["-crop", "%dx%d+%d+%d" % (crop[2], crop[3], crop[0], crop[1]), "+repage"]
        return self.run(argv + ["-depth", "8", "rgb:-"], binary=True)

    def image_size(self, png):
        w, h = self.run(["identify", "-format", "%w %h", png]).split()
        return int(w), int(h)

    def same_image(self, a, b, ignore=None):
        """Whether two image files hold the same pixels, leaving out a
        region (x, y, w, h) when asked."""
        if self.image_size(a) != self.image_size(b):
            return False
        if ignore is None:
            return self.pixels(a) == self.pixels(b)
        x, y, w, h = ignore
        blank = ["-fill", "black", "-draw", "rectangle %d,%d %d,%d" % (x, y, x + w - 1, y + h - 1)]
        masked = []
        for path in (a, b):
            masked.append(self.run(["convert", path] + blank + ["-depth", "8", "rgb:-"],
                                   binary=True))
        return masked[0] == masked[1]

    def park_pointer(self):
        """Moves the pointer to the bottom right corner, where sway draws it
        into the pictures of the output (see parked)."""
        self.pointer("move %d %d" % (self.size[0] - 1, self.size[1] - 1))

    @property
    def parked(self):
        """The corner of the output the parked pointer may cover."""
        return (self.size[0] - 32, self.size[1] - 32, 32, 32)
