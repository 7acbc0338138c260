# SPDX-License-Identifier: GPL-3.0-or-later
"""A private desktop for the end-to-end tests of kapto.

Each Desktop starts Xvfb on a display of its own (-displayfd), openbox, a
tray host (trayer) and, when asked, a backdrop picture covering the screen,
with a private HOME and XDG directories; it starts kapto there, drives it
with xdotool and reads back with xprop, xwininfo, xclip and screenshots.
Everything it started is stopped when it closes.

TwoMonitors is such a desktop on Xorg's dummy driver instead, its one
screen split into two monitors.

Logs, closing and the steady screen come from desktop_base.py.

Nothing here sleeps for a guessed time: every step waits for what it
needs to see (a window mapped, a menu open, the clipboard owned), so the
tests hold on a loaded machine.
"""

import array
import ctypes
import os
import re
import sys
import subprocess
import time

from desktop_base import DesktopBase
from waiting import Failure, wait_for, wait_stable  # noqa: F401 (the tests take them from here too)

HERE = os.path.dirname(os.path.abspath(__file__))
SCREEN = (1024, 768)
TWO_MONITORS_CONF = os.path.join(HERE, "two_monitors_xorg.conf")
# The exit status of a script that cannot run here, which ctest counts as
# skipped (SKIP_RETURN_CODE); the output tests' scripts end with it.
SKIP = 77


class _XImage(ctypes.Structure):
    """The leading fields of Xlib's XImage."""
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


class _ScreenReader:
    """Reads screen pixels over an Xlib connection of the test's own: no
    program to start, so a poll takes milliseconds even on a loaded
    machine (what a condition inside a short pause needs)."""
    ALL_PLANES = ctypes.c_ulong(~0 & 0xFFFFFFFFFFFFFFFF)
    Z_PIXMAP = 2

    def __init__(self, display):
        self.x = ctypes.CDLL("libX11.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XGetImage.restype = ctypes.POINTER(_XImage)
        self.x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                     ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x.XDestroyImage.argtypes = [ctypes.POINTER(_XImage)]
        self.x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.display = self.x.XOpenDisplay(display.encode())
        if not self.display:
            raise Failure("cannot open display " + display)
        self.root = self.x.XDefaultRootWindow(self.display)
        # 5-6-5 pixels to 8-bit channels (low bits zero).
        self.rgb565 = [bytes((v >> 11 << 3, (v >> 5 & 0x3F) << 2, (v & 0x1F) << 3))
                       for v in range(65536)]

    def rgb(self, crop):
        x, y, w, h = crop
        image = self.x.XGetImage(self.display, self.root, x, y, w, h, self.ALL_PLANES,
                                 self.Z_PIXMAP)
        if not image:
            raise Failure("XGetImage failed")
        try:
            i = image.contents
            if i.byte_order != 0 or i.bits_per_pixel not in (16, 32):
                raise Failure("unexpected screen layout (%d bpp)" % i.bits_per_pixel)
            step = i.bits_per_pixel // 8
            raw = ctypes.string_at(i.data, i.bytes_per_line * h)
            rows = b"".join(raw[r * i.bytes_per_line:][:w * step] for r in range(h))
        finally:
            self.x.XDestroyImage(image)
        if step == 2:
            return b"".join(self.rgb565[v] for v in array.array("H", rows))
        out = bytearray(w * h * 3)
        out[0::3], out[1::3], out[2::3] = rows[2::4], rows[1::4], rows[0::4]
        return bytes(out)

    def close(self):
        self.x.XCloseDisplay(self.display)


class Desktop(DesktopBase):
    def __init__(self, kapto, tray=True, backdrop=True, depth=24, wm=True, screen=SCREEN):
        super().__init__("kapto-e2e-")
        self.kapto_binary = kapto
        self.depth = depth
        self.screen = screen
        self.kapto = None
        self._reader = None
        self.env = self._private_environment()
        try:
            self._start_x()
            if wm:
                self._start(["openbox", "--sm-disable", "--config-file",
                             os.path.join(HERE, "openbox-rc.xml")])
                wait_for("the window manager", lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)"
                         in self.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                     check=False))
            if backdrop:
                self._start_backdrop()
            if tray:
                self._start(["trayer", "--edge", "bottom", "--align", "right",
                             "--widthtype", "pixel", "--width", "120",
                             "--heighttype", "pixel", "--height", "24",
                             "--SetDockType", "true", "--expand", "false"])
                self._wait_mapped("the tray host", "--classname", "^panel$")
        except BaseException:
            sys.stderr.write(self.logs())
            self.close()
            raise

    # --- set-up -----------------------------------------------------------

    def _private_environment(self):
        env = {k: v for k, v in os.environ.items()
               if not k.startswith(("XDG_", "DBUS_", "QT_", "WAYLAND_"))}
        for name in ("home", "config", "data", "cache", "runtime", "bin"):
            os.makedirs(os.path.join(self.root, name), mode=0o700)
        self.browser_log = os.path.join(self.root, "browser.log")
        browser = os.path.join(self.root, "bin", "browser")
        with open(browser, "w") as f:
            f.write('#!/bin/sh\nprintf "%%s\\n" "$@" >> "%s"\n' % self.browser_log)
        os.chmod(browser, 0o755)
        env.update(HOME=os.path.join(self.root, "home"),
                   XDG_CONFIG_HOME=os.path.join(self.root, "config"),
                   XDG_DATA_HOME=os.path.join(self.root, "data"),
                   XDG_CACHE_HOME=os.path.join(self.root, "cache"),
                   XDG_RUNTIME_DIR=os.path.join(self.root, "runtime"),
                   BROWSER=browser,
                   QT_QPA_PLATFORM="xcb")
        env.pop("DISPLAY", None)
        return env

    def _start_x(self):
        self._start_display_server(["Xvfb", "-screen", "0", "%dx%dx%d" % (self.screen + (self.depth,)),
                                    "-nolisten", "tcp", "-noreset"], seconds=30)

    def _start_display_server(self, argv, seconds):
        """Starts the X server `argv` on the first free display, which it
        finds itself (-displayfd), and makes that display this desktop's."""
        read_end, write_end = os.pipe()
        server = subprocess.Popen(argv[:1] + ["-displayfd", str(write_end)] + argv[1:],
                                  pass_fds=(write_end,), stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
        os.close(write_end)
        self.processes.append(server)
        number = b""
        end = time.monotonic() + seconds
        while not number.endswith(b"\n"):
            if time.monotonic() > end or server.poll() is not None:
                raise Failure("%s did not start" % argv[0])
            chunk = os.read(read_end, 16)
            if not chunk:
                raise Failure("%s did not report its display" % argv[0])
            number += chunk
        os.close(read_end)
        self.env["DISPLAY"] = ":" + number.decode().strip()

    def _start_backdrop(self):
        """A known picture over the whole screen, from a client that stays."""
        self._start(["xlogo", "-geometry", "%dx%d+0+0" % self.screen, "-title", "kapto-backdrop",
                     "-render", "-fg", "#1d3f8f", "-bg", "#f4c430"])
        window = [self._wait_mapped("the backdrop", "--name", "^kapto-backdrop$")]
        # Undecorated at the top-left corner (openbox may keep a 1-pixel border).
        wait_for("the backdrop in place",
                 lambda: max(self.client_origin(window[0])) <= 1)

    def _wait_mapped(self, what, *search):
        """Waits for a window of a client started while the window manager
        was still starting: its map request can get lost then, so an
        unmapped one is asked again now and then."""
        asked = [time.monotonic()]

        def probe():
            out = self.run(["xdotool", "search"] + list(search), check=False)
            windows = [int(w) for w in out.split()]
            shown = [w for w in windows if self.is_viewable(w)]
            if shown:
                return shown[0]
            if windows and time.monotonic() - asked[0] > 2:
                asked[0] = time.monotonic()
                for w in windows:
                    self.run(["xdotool", "windowmap", str(w)], check=False)
            return None
        try:
            return wait_for(what, probe, timeout=40)
        except Failure:
            sys.stderr.write(self.run(["xwininfo", "-root", "-tree"], check=False))
            raise

    def _start(self, argv, **kwargs):
        process = self._launch(argv, self.env, self._log_path(os.path.basename(argv[0])),
                               **kwargs)
        self.processes.append(process)
        return process

    def close(self):
        if self._reader:
            self._reader.close()
            self._reader = None
        if self.kapto and self.kapto.poll() is None:
            self.kapto.kill()
        super().close()

    # --- tools ------------------------------------------------------------

    def run(self, argv, check=True, binary=False):
        result = subprocess.run(argv, env=self.env, capture_output=True, timeout=60)
        if check and result.returncode != 0:
            raise Failure("%s failed: %s" % (" ".join(argv), result.stderr.decode(errors="replace")))
        return result.stdout if binary else result.stdout.decode(errors="replace")

    def xdotool(self, *args):
        return self.run(["xdotool"] + [str(a) for a in args])

    def search(self, *args):
        out = self.run(["xdotool", "search", "--onlyvisible"] + list(args), check=False)
        return [int(w) for w in out.split()]

    def key(self, *keys):
        self.xdotool("key", "--clearmodifiers", *keys)

    def move_pointer(self, x, y):
        """Moves the pointer to (x, y) and waits until it is there. (xdotool's
        --sync waits for a motion, which never comes when it is there already.)"""
        shell = self.run(["xdotool", "getmouselocation", "--shell"], check=False)
        at = dict(line.split("=", 1) for line in shell.split() if "=" in line)
        if (at.get("X"), at.get("Y")) != (str(x), str(y)):
            self.xdotool("mousemove", "--sync", x, y)

    def click_at(self, x, y, button=1):
        """Moves the pointer to (x, y), waits until it is there, clicks."""
        self.move_pointer(x, y)
        self.xdotool("click", button)

    # --- menus ------------------------------------------------------------

    def menus(self):
        """kapto's pop-up menus on the screen (window ids, sorted): its
        shown windows that sit on the root itself, where only windows the
        window manager does not frame (pop-ups) are, tooltips left out.
        (Not every Qt menu says it is one in its window type.)"""
        if not self.kapto:
            return []
        out = self.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.kapto.pid)],
                       check=False)
        shown = [int(v) for v in out.split()]
        if not shown:
            return []
        tree = self.run(["xwininfo", "-root", "-children"], check=False)
        on_root = {int(m, 16) for m in re.findall(r"^\s+(0x[0-9a-f]+) ", tree, re.M)}
        return sorted(w for w in shown if w in on_root and "TOOLTIP" not in self.run(
            ["xprop", "-id", str(w), "_NET_WM_WINDOW_TYPE"], check=False))

    # A press can be lost on a loaded machine (seen: the first press after a
    # dialog closed, a right press on the tray icon). An action whose menu
    # has not opened after a while is made again, as a user would.
    ATTEMPTS = 3
    MENU_PATIENCE = 8.0

    @staticmethod
    def _opened(before, now):
        """`now` when a menu has opened since `before` was seen."""
        return now if now and now != before else None

    def _wait_menu_after(self, what, before, timeout):
        return wait_for("a menu opened by " + what, lambda: self._opened(before, self.menus()),
                        timeout=timeout)

    def _until_menu_opens(self, what, act):
        """Runs act(before, timeout), which makes the action and waits for a
        menu; again while none opened, the last time with full patience."""
        for attempt in range(1, self.ATTEMPTS + 1):
            before = self.menus()
            try:
                return act(before, self.MENU_PATIENCE if attempt < self.ATTEMPTS else 20.0)
            except Failure:
                # A menu that opened just after the wait gave up is taken as
                # it is: acting again would close it. Otherwise the action
                # was lost: act again, also when a pop-up seen before it has
                # gone meanwhile (seen under load: one of kapto's pop-ups
                # listed before alt+f, none at all after it).
                late = self._opened(before, self.menus())
                if late:
                    return late
                if attempt == self.ATTEMPTS:
                    raise

    def menu_key(self, *keys):
        """Presses keys that each open a menu or move to another one (alt+f,
        Left, Right on a submenu), waiting after each until it is open."""
        for key in keys:
            def press(before, timeout, key=key):
                self.key(key)
                return self._wait_menu_after(key, before, timeout)
            self._until_menu_opens(key, press)

    def menu_click(self, x, y, button=1):
        """Clicks at (x, y) where a press opens a menu (a drop-down button,
        the tray icon), releasing only once the menu is open, as a hand
        does: a release that comes too soon can close it again."""
        self.move_pointer(x, y)

        def press(before, timeout):
            self.xdotool("mousedown", button)
            try:
                return self._wait_menu_after("a press at %d,%d" % (x, y), before, timeout)
            finally:
                self.xdotool("mouseup", button)
        self._until_menu_opens("a press at %d,%d" % (x, y), press)

    def choose(self, *keys):
        """Presses keys inside the open menu, the last one running an item,
        and waits until every menu has closed."""
        self.key(*keys)
        wait_for("the menus closed", lambda: not self.menus())

    # --- clipboard --------------------------------------------------------

    def clipboard(self, target, magic=b"", timeout=20):
        """The clipboard's content as `target` once its owner offers it (and
        it starts with `magic`)."""
        def offered():
            result = subprocess.run(["xclip", "-selection", "clipboard", "-t", target, "-o"],
                                    env=self.env, capture_output=True, timeout=30)
            data = result.stdout
            return data if result.returncode == 0 and data and data.startswith(magic) else None
        return wait_for("the clipboard to offer " + target, offered, timeout)

    def grab(self, crop=None):
        """Raw RGB bytes of a region (x, y, w, h) of the screen as it is now,
        the whole screen by default: one program, no picture file."""
        argv = ["import", "-window", "root"]
        if crop:
            argv += ["-crop", "%dx%d+%d+%d" % (crop[2], crop[3], crop[0], crop[1])]
        return self.run(argv + ["-depth", "8", "rgb:-"], binary=True)

    def quick_grab(self, crop):
        """RGB bytes of a region (x, y, w, h) read in-process, in
        milliseconds; on a 16-bit screen the channels' low bits are zero."""
        if not self._reader:
            self._reader = _ScreenReader(self.env["DISPLAY"])
        return self._reader.rgb(crop)

    def screenshot(self, path=None):
        path = path or os.path.join(self.root, "screen-%d.png" % time.monotonic_ns())
        self.run(["import", "-window", "root", path])
        return path

    # --- windows ----------------------------------------------------------

    def start_kapto(self, wait=True):
        self.kapto = self._start([self.kapto_binary])
        if wait:
            self.main = self.wait_for_window("^Kapto$")
        return self.kapto

    def wait_for_window(self, title, timeout=30):
        windows = wait_for("a window titled " + title,
                           lambda: self.search("--name", title), timeout)
        return windows[0]

    def windows_titled(self, title):
        return self.search("--name", title)

    def outer(self, window):
        """The frame's outer bounds (left, top, width, height) on the screen."""
        info = self.run(["xwininfo", "-id", str(window)])
        x = int(re.search(r"Absolute upper-left X:\s+(-?\d+)", info).group(1))
        y = int(re.search(r"Absolute upper-left Y:\s+(-?\d+)", info).group(1))
        w = int(re.search(r"Width:\s+(\d+)", info).group(1))
        h = int(re.search(r"Height:\s+(\d+)", info).group(1))
        extents = self.run(["xprop", "-id", str(window), "_NET_FRAME_EXTENTS"], check=False)
        m = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)", extents)
        left, right, top, bottom = (int(v) for v in m.groups()) if m else (0, 0, 0, 0)
        return (x - left, y - top, w + left + right, h + top + bottom)

    def client_size(self, window):
        info = self.run(["xwininfo", "-id", str(window)])
        return (int(re.search(r"Width:\s+(\d+)", info).group(1)),
                int(re.search(r"Height:\s+(\d+)", info).group(1)))

    def client_origin(self, window):
        info = self.run(["xwininfo", "-id", str(window)])
        return (int(re.search(r"Absolute upper-left X:\s+(-?\d+)", info).group(1)),
                int(re.search(r"Absolute upper-left Y:\s+(-?\d+)", info).group(1)))

    def is_viewable(self, window):
        info = self.run(["xwininfo", "-id", str(window)], check=False)
        return "IsViewable" in info

    def in_client_list(self, window):
        """Whether the window manager lists the window (a taskbar entry)."""
        out = self.run(["xprop", "-root", "_NET_CLIENT_LIST"], check=False)
        return ("0x%x" % window) in out

    def wm_state(self, window):
        out = self.run(["xprop", "-id", str(window), "WM_STATE"], check=False)
        m = re.search(r"window state:\s*(\w+)", out)
        return m.group(1) if m else None

    def tray_icon(self):
        """The centre of kapto's icon inside the tray host, on the screen."""
        def find():
            trayer = self.search("--class", "trayer")
            for panel in trayer:
                tree = self.run(["xwininfo", "-id", str(panel), "-tree"], check=False)
                for line in tree.splitlines():
                    m = re.match(r"\s+(0x[0-9a-f]+) .*\(\"[^\"]*\" \"Kapto\"\).*?(\d+)x(\d+)\+"
                                 r"-?\d+\+-?\d+\s+\+(-?\d+)\+(-?\d+)", line, re.I)
                    if m and int(m.group(2)) > 1:
                        w, h, x, y = (int(v) for v in m.groups()[1:])
                        return (x + w // 2, y + h // 2)
            return None
        return wait_for("kapto's tray icon", find)

    # --- files ------------------------------------------------------------

    @property
    def settings_file(self):
        return os.path.join(self.env["XDG_CONFIG_HOME"], "Varnel", "kapto.conf")

    def stored_placement(self):
        values = {}
        if os.path.exists(self.settings_file):
            for line in open(self.settings_file):
                m = re.match(r"(\w+)=(.*)", line.strip())
                if m:
                    values[m.group(1)] = m.group(2)
        return values

    def store_placement(self, **values):
        os.makedirs(os.path.dirname(self.settings_file), exist_ok=True)
        with open(self.settings_file, "w") as f:
            f.write("[General]\n")
            for name in ("Top", "Left", "Height", "Width"):
                if name in values:
                    f.write("%s=%s\n" % (name, values[name]))

    def wait_exit(self, timeout=15):
        try:
            return self.kapto.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure("kapto did not end")

    # --- images -----------------------------------------------------------

    def pixels(self, png, crop):
        """Raw RGB bytes of a region (x, y, w, h) of an image file."""
        x, y, w, h = crop
        return self.run(["convert", png, "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage",
                         "-depth", "8", "rgb:-"], binary=True)

    def ink_columns(self, png, crop, background=None):
        """The columns of a region holding something other than its
        background colour (taken from its top-left pixel). `png` None reads
        the screen as it is now."""
        x, y, w, h = crop
        data = self.pixels(png, crop) if png else self.grab(crop)
        bg = background or data[0:3]
        columns = []
        for cx in range(w):
            for cy in range(h):
                i = (cy * w + cx) * 3
                if sum(abs(data[i + k] - bg[k]) for k in range(3)) > 120:
                    columns.append(cx)
                    break
        return columns

    def saturation(self, png, crop):
        """The largest channel spread of any pixel: 0 for greys only. `png`
        None reads the screen as it is now."""
        data = self.pixels(png, crop) if png else self.grab(crop)
        return max(max(data[i:i + 3]) - min(data[i:i + 3]) for i in range(0, len(data), 3))


class TwoMonitors(Desktop):
    """Xorg with the dummy driver, its one screen split into two monitors
    with xrandr (Xvfb ignores --setmonitor). The display number is the
    first free one, found by the server itself (-displayfd)."""

    def _start_x(self):
        self._start_display_server(
            ["Xorg", "-config", TWO_MONITORS_CONF, "-noreset", "-nolisten", "tcp", "-logfile",
             os.path.join(self.root, "Xorg.log")], seconds=60)
        self.run(["xrandr", "--setmonitor", "LEFT", "800/211x600/159+0+0", "DUMMY0"])
        self.run(["xrandr", "--setmonitor", "RIGHT", "800/211x600/159+800+0", "none"])

    def _start_backdrop(self):
        """A picture per monitor in colours of its own, so that one monitor
        taken for the other shows."""
        for title, x, fg, bg in (("left", 0, "#1d3f8f", "#f4c430"),
                                 ("right", 800, "#8f1d3f", "#30c4f4")):
            self._start(["xlogo", "-geometry", "800x600+%d+0" % x, "-title",
                         "kapto-backdrop-" + title, "-render", "-fg", fg, "-bg", bg])
            window = self._wait_mapped("the backdrop", "--name", "^kapto-backdrop-%s$" % title)
            wait_for("the backdrop in place",
                     lambda: self.client_origin(window)[0] - x <= 1 and
                     self.client_origin(window)[1] <= 1)
