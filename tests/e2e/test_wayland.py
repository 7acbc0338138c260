# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end tests of the kapto binary on a private headless Wayland desktop.
Each test starts its own sway session and kapto (see wayland_session.py).
"""

import os

import pytest

from waiting import Failure, check, wait_for, wait_stable

pytestmark = pytest.mark.wayland

PLAIN = (300, 200, "#3070b0", (0x30, 0x70, 0xb0))
FORM_SIZE = (483, 340)  # the main window's surface at first start


class Run:
    """kapto and the window of one colour on a sway session; `programs`
    holds their paths."""

    def __init__(self, programs, session):
        self.args = programs
        self.s = session
        self.kapto = None

    def start_kapto(self, env=None, size=FORM_SIZE, **match):
        self.kapto = self.s.start([self.args.kapto], env=env)
        self.s.wait_for_view(pid=self.kapto.pid, size=size, **match)

    def start_plain_window(self, position):
        w, h, colour, _ = PLAIN
        window = self.s.start([self.args.plain_window, "plain", colour, str(w), str(h)])
        self.s.wait_for_view(pid=window.pid, size=(w, h))
        self.s.command('[title="^plain$"] move position %d %d' % position)
        wait_for("the window in place", lambda: self.s.view(title="plain")["rect"]["x"]
                 == position[0])
        wait_for("the window drawn in place", lambda: self.s.pixels(self.s.grim(
            region=self.s.content(self.s.view(title="plain")))) == bytes(PLAIN[3]) * (w * h))
        return window

    def main_view(self):
        return self.s.view(pid=self.kapto.pid, title="Kapto")

    def capture(self, entry):
        """Chooses a capture in the tray's menu and waits until the window,
        which was shown, is back."""
        self.s.tray_menu(entry)
        self.s.wait_gone(pid=self.kapto.pid)
        self.s.wait_for_view(pid=self.kapto.pid, title="Kapto", size=FORM_SIZE)

    def copy_picture(self):
        """Ctrl+C in kapto's window; the picture from the clipboard as a file."""
        before = self.s.wl_paste()
        self.s.command("[pid=%d] focus" % self.kapto.pid)

        # sway gives the window the keyboard at once, but Qt takes the
        # window's activation a moment later, and a shortcut typed before
        # goes nowhere (seen on a loaded machine): Ctrl+C again until the
        # picture comes, as the KWin and GNOME tests do.
        def copied():
            self.s.keys("-M", "ctrl", "c", "-m", "ctrl")
            try:
                return wait_for("a new picture on the clipboard", lambda: (
                    lambda d: d if d and d != before else None)(self.s.wl_paste()), timeout=5)
            except Failure:
                return None
        data = wait_for("a new picture on the clipboard after Ctrl+C", copied, timeout=60,
                        interval=0)
        check(data[:8] == b"\x89PNG\r\n\x1a\n", "no PNG on the clipboard")
        return self.s.write("clipboard-%d.png" % len(os.listdir(self.s.root)), data)


FLOAT_KAPTO = ('for_window [app_id="kapto"] floating enable',
               'for_window [title="^plain$"] floating enable')


def test_capture_desktop_and_copy(sway, programs):
    """Desktop capture equals the screen exactly, kapto's own window (floating
    over the backdrop) is not in it, and Ctrl+C puts it on the clipboard."""
    r = Run(programs, sway(sway_config=FLOAT_KAPTO))
    r.start_kapto()
    r.capture("Get Desktop")
    picture = r.copy_picture()
    check(r.s.image_size(picture) == r.s.size, "picture of %s, not the screen's size %s"
          % (r.s.image_size(picture), r.s.size))
    check(r.s.same_image(picture, r.s.backdrop), "the picture differs from the screen")


def test_capture_window(sway, programs):
    """Window capture equals the focused window's frame, title bar and
    borders included, and holds nothing of kapto's window."""
    r = Run(programs, sway(sway_config=FLOAT_KAPTO))
    r.start_plain_window((40, 50))
    # The frame as it looks with the focus (kapto goes elsewhere).
    frame = r.s.frame(r.s.view(title="plain"))
    expected = r.s.grim(region=frame)
    r.start_kapto()
    r.s.command("[app_id=kapto] move position 420 300")
    wait_for("kapto in place", lambda: r.main_view()["rect"]["x"] == 420)
    r.capture("Get Window")
    picture = r.copy_picture()
    check(r.s.image_size(picture) == frame[2:], "picture of %s, frame of %s"
          % (r.s.image_size(picture), frame[2:]))
    check(r.s.same_image(picture, expected), "the picture differs from the window's frame")
    w, h, _, rgb = PLAIN
    data = r.s.pixels(picture)
    inside = sum(1 for i in range(0, len(data), 3) if tuple(data[i:i + 3]) == rgb)
    check(inside == w * h, "%d pixels of the window's colour, not %d" % (inside, w * h))


def xwayland_kapto(r):
    """Starts kapto on Xwayland (Qt forced onto xcb) in the Wayland session,
    whose compositor its own Wayland connection cannot reach: it can take
    no screencopy. Returns the environment of X clients."""
    x = {"DISPLAY": r.s.xwayland_display}
    r.kapto = r.s.start([r.args.kapto], env=dict(
        x, QT_QPA_PLATFORM="xcb", WAYLAND_DISPLAY=os.path.join(r.s.root, "no-compositor")))
    r.s.wait_for_view(title="Kapto")
    return x


def x_windows(r, x):
    """kapto's X windows on the screen (the main window, a message box)."""
    return r.s.run(["xdotool", "search", "--onlyvisible", "--name", "^Kapto$"], check=False,
                   env=x).split()


def copy_on_x(r, x, window):
    """Ctrl+C in an X window, typed through the X server (wtype's keymap does
    not reach X clients)."""
    r.s.run(["xdotool", "windowfocus", "--sync", window, "key", "ctrl+c"], env=x)


def test_xwayland_without_screencopy_uses_the_portal(sway, programs):
    """Qt forced onto Xwayland: the X11 path (whose root holds none of the
    Wayland windows) is not used; without screencopy the portal takes the
    picture, which equals the screen."""
    r = Run(programs, sway(xwayland=True))
    x = xwayland_kapto(r)
    r.s.tray_menu("Get Desktop")
    r.s.wait_gone(title="Kapto")
    r.s.wait_for_view(title="Kapto")
    copy_on_x(r, x, wait_for("kapto's X window", lambda: x_windows(r, x))[0])
    data = wait_for("a picture on the clipboard", lambda: r.s.run(
        ["xclip", "-selection", "clipboard", "-t", "image/png", "-o"], check=False, binary=True,
        env=x))
    picture = r.s.write("clipboard.png", data)
    check(r.s.same_image(picture, r.s.backdrop), "the picture differs from the screen")


def test_no_capture_path_is_reported(sway, programs):
    """No screencopy, no KWin, no portal: the capture ends in the error report,
    not in a picture, and kapto goes on. (The report's text is not read back:
    Ctrl+C in the box did not reach the X clipboard here.)"""
    r = Run(programs, sway(xwayland=True, portal=False))
    x = xwayland_kapto(r)
    main = wait_for("kapto's X window", lambda: x_windows(r, x))
    r.s.tray_menu("Get Desktop")
    wait_for("the error report", lambda: [w for w in x_windows(r, x) if w not in main])
    check(r.kapto.poll() is None, "kapto ended")


def test_tray_activation_restores(sway, programs):
    """The desktop hides the window (sway's scratchpad, unseen by kapto); the
    tray's activation brings it back, and so does Restore in the tray's
    menu."""
    r = Run(programs, sway(sway_config=FLOAT_KAPTO))
    r.start_kapto()
    service, item = wait_for("kapto's item in the tray", r.s.tray_items)[0]
    activate = ["gdbus", "call", "--session", "--dest", service, "--object-path", item,
                "--method", "org.kde.StatusNotifierItem.Activate", "0", "0"]
    for restore in (lambda: r.s.run(activate), lambda: r.s.tray_menu("Restore")):
        r.s.command("[pid=%d] move scratchpad" % r.kapto.pid)
        r.s.wait_gone(pid=r.kapto.pid)
        restore()
        r.s.wait_for_view(pid=r.kapto.pid, title="Kapto", size=FORM_SIZE)


def test_size_kept_across_restarts(sway, programs):
    """Wayland windows cannot place themselves: only the size is stored, and
    it comes back. The settings file is kapto's own from the first start
    on: it holds no Top and Left, which must not stop the size being read."""
    r = Run(programs, sway(sway_config=FLOAT_KAPTO))
    settings = os.path.join(r.s.root, "config", "Varnel", "kapto.conf")

    def surface():
        view = r.main_view()
        return view and (view["window_rect"]["width"], view["window_rect"]["height"])

    def run(size, resize=False):
        r.start_kapto(size=size)
        if resize:
            # sway's size is the container's, borders included: the
            # surface's size is read back.
            r.s.command("[pid=%d] resize set 700 520" % r.kapto.pid)
            wait_for("the new size", lambda: surface() not in (None, FORM_SIZE))
            size = wait_stable("the size settled", surface)
        r.s.command("[pid=%d] kill" % r.kapto.pid)  # the window's close
        check(r.kapto.wait(15) == 0, "kapto ended badly")
        stored = dict(line.split("=", 1) for line in open(settings).read().split() if "=" in line)
        return size, stored

    check(not os.path.exists(settings), "a settings file before the first start")
    size, stored = run(FORM_SIZE, resize=True)
    wanted = {"Height": str(size[1]), "Width": str(size[0])}
    check(stored == wanted, "first exit stored %r for %s" % (stored, size))
    _, stored = run(size)
    check(stored == wanted, "second exit stored %r" % stored)


def test_natural_size_on_a_scaled_output(sway, programs):
    """Output scale 2: the desktop capture holds the screen's device pixels,
    and natural size shows one picture pixel per screen pixel (the
    backdrop's one-pixel checkerboard comes out as it is)."""
    r = Run(programs, sway(sway_config=FLOAT_KAPTO, scale=2))
    r.start_kapto()
    r.capture("Get Desktop")
    picture = r.copy_picture()
    device = (r.s.size[0] * r.s.scale, r.s.size[1] * r.s.scale)
    check(r.s.image_size(picture) == device, "picture of %s, not the screen's %s"
          % (r.s.image_size(picture), device))
    width, rows = 160, 120  # the backdrop's corner, checkerboard included
    wanted = r.s.pixels(r.s.backdrop, (0, 0, width, rows))

    def shown_one_to_one():
        x, y, w, h = (v * r.s.scale for v in r.s.content(r.main_view()))
        screen = r.s.pixels(r.s.grim(), (x, y, w, h))
        row = lambda data, stride, cx, cy: data[(cy * stride + cx) * 3:
                                               (cy * stride + cx + width) * 3]
        return any(all(row(screen, w, ox, oy + i) == row(wanted, width, 0, i) for i in range(rows))
                   for oy in range(0, h - rows) for ox in range(0, 16))
    wait_for("the picture shown one to one", shown_one_to_one)
