# SPDX-License-Identifier: GPL-3.0-or-later
"""The region selection on real desktops, for the end-to-end tests: a desk
per kind of desktop (Xvfb, two monitors of one Xorg screen, headless sway,
GNOME Shell and KWin) that starts a program there, waits for its overlay,
drags, types and reads the screen back; the cases of the region driver
(kapto_region_driver, which shows the selection over a known picture) and
of `kapto --region`. The tests are test_region.py (X11),
test_region_wayland.py (sway), test_gnome.py and test_kde.py.

Each test starts one desktop and runs its cases there, one program run
each. The driver's picture is not the screen's: whatever its overlay shows
or gives back can only have come from it, never from a grab of the screen.
kapto's pictures are compared with the screen as it was before.
"""

import os
import subprocess

from waiting import check, wait_for
from wayland_session import make_pattern

TITLE = "Kapto Region"
# Where the pointer waits on GNOME and KWin: away from every selection
# dragged there, and from the corner watched for the overlay.
PARK = (5, 700)


class XDesk:
    """Xvfb, with or without openbox, driven by xdotool in device pixels."""
    scale = 1

    def __init__(self, xvfb, driver, wm, backdrop=False):
        """xvfb: the fixture that starts the desktop."""
        self.driver = driver
        self.d = xvfb(tray=False, backdrop=backdrop, wm=wm)
        self.root = self.d.root
        self.size = (1024, 768)

    def start(self, argv, env=None):
        return subprocess.Popen(argv, env=dict(self.d.env, **(env or {})),
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE)

    def wait_overlay(self, process):
        def shown():
            for window in self.d.search("--name", "^%s$" % TITLE):
                focus = self.d.run(["xdotool", "getwindowfocus"], check=False).strip()
                if focus == str(window):
                    return window
            return None
        wait_for("the overlay shown with the focus", lambda: process.poll() is not None or shown())
        self.overlay = shown()

    def move(self, x, y):
        self.d.move_pointer(x, y)

    def drag(self, start, end):
        self.move(*start)
        self.d.xdotool("mousedown", 1)
        self.move(*end)
        self.d.xdotool("mouseup", 1)

    def click(self, button=1, times=1):
        self.d.xdotool("click", "--repeat", times, "--delay", 60, button)

    def key(self, name, times=1, shift=False):
        self.d.key(*(["shift+" + name if shift else name] * times))

    def screen(self, crop):
        return self.d.quick_grab(crop)

    def park(self):
        """Nothing to do: the X server's image of the screen has no pointer."""

    def pixels(self, png, crop):
        return self.d.pixels(png, crop)


class TwoMonitorDesk(XDesk):
    """One Xorg screen split into two monitors of 800x600 side by side
    (harness.TwoMonitors), without a window manager: an overlay each."""
    MONITORS = [(0, 0, 800, 600), (800, 0, 800, 600)]

    def __init__(self, two_monitors):
        self.driver = None
        self.d = two_monitors(tray=False, wm=False)
        self.root = self.d.root
        self.size = (1600, 600)

    def wait_overlay(self, process):
        def shown():
            windows = self.d.search("--name", "^%s$" % TITLE)
            focus = self.d.run(["xdotool", "getwindowfocus"], check=False).strip()
            if len(windows) < 2 or focus not in [str(w) for w in windows]:
                return None
            return sorted(self.d.outer(w) for w in windows)
        placed = wait_for("an overlay on each monitor, one with the focus",
                          lambda: process.poll() is not None or shown())
        check(process.poll() is not None or placed == self.MONITORS,
              "the overlays cover %s, not the monitors %s" % (placed, self.MONITORS))


def rgb(path, crop):
    """Raw RGB bytes of a region (x, y, w, h) of a picture file."""
    return subprocess.run(["convert", path, "-crop", "%dx%d+%d+%d" % (crop[2:] + crop[:2]),
                           "+repage", "-depth", "8", "rgb:-"], capture_output=True,
                          check=True).stdout


def noise(path, size):
    """A background of random pixels: a picture off by one pixel, or
    scaled, shows."""
    subprocess.run(["convert", "-size", "%dx%d" % size, "xc:", "+noise", "Random",
                    "-depth", "8", "PNG24:" + path], check=True)
    return path


class ShellDesk:
    """What the GNOME and KWin desks share: a desktop of 1024x768 with a
    noise background, read back through its own screenshots; kapto's
    output piped."""
    scale = 1
    size = (1024, 768)
    CORNER = (960, 704, 64, 64)  # the overlay dims it; nothing else draws there

    def __init__(self, make_desktop, folder):
        """make_desktop(background picture) starts the desktop; the picture
        is made in `folder`, which lasts as long as the desk (the desktop
        reads it when it likes)."""
        self.background = noise(os.path.join(folder, "noise.png"), self.size)
        self.d = make_desktop(self.background)
        self.root = self.d.root
        self.prepare()
        self.corner = rgb(self.d.steady_screen(os.path.join(self.root, "steady.png")),
                          self.CORNER)

    def prepare(self):
        """What the input needs before kapto starts."""

    def start(self, argv, env=None):
        return subprocess.Popen(argv, env=dict(self.d.env, **(env or {})),
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE)

    def wait_overlay(self, process):
        """The overlay shows the screen dimmed: the corner changes."""
        wait_for("the overlay shown", lambda: process.poll() is not None or
                 self.screen(self.CORNER) != self.corner)

    def screen(self, crop):
        shot = os.path.join(self.root, "screen-%d.png" % len(os.listdir(self.root)))
        return rgb(self.d.screenshot(shot), crop)

    def pixels(self, png, crop):
        return rgb(png, crop)

    def park(self):
        """Nothing to do: the desktop's screenshot has no pointer."""


class GnomeDesk(ShellDesk):
    """Headless GNOME Shell: kapto takes the screen through the desktop
    portal (allowed beforehand); mutter's virtual pointer and keyboard."""
    TOP_BAR = (0, 0, 1024, 32)

    def __init__(self, gnome, folder):
        super().__init__(lambda background: gnome(background=background, permission="yes"),
                         folder)

    def prepare(self):
        # GNOME draws the picture as it is, under its top bar.
        wait_for("the background shown", lambda: self.d.same_pictures(self.d.screenshot(
            os.path.join(self.root, "background.png")), self.background, self.TOP_BAR))
        # The seat gets mutter's virtual keyboard and pointer with their
        # first event, and a window that has the focus then learns of that
        # first key or button as already down, never as pressed: both are
        # used once before kapto starts.
        self.d.key("Shift_L")
        self.d.pointer_move(*PARK)

    def drag(self, start, end):
        self.d.pointer_drag(start, end)

    def key(self, name):
        self.d.key(name)


class KdeDesk(ShellDesk):
    """Headless KWin: kapto takes the screen through KWin's screenshot
    interface; the input goes through its fake-input protocol (kde_input)."""

    def __init__(self, kwin, kapto, tool, folder):
        self.kapto, self.tool = kapto, tool
        super().__init__(lambda background: kwin(background=background), folder)

    def prepare(self):
        self.d.authorise(self.kapto)
        self.d.authorise(self.tool, screenshot=False, fake_input=True)
        # KWin reads the authorisation a moment after it is written.
        wait_for("fake input granted to " + self.tool, lambda: subprocess.run(
            [self.tool, "move:%d,%d" % PARK], env=self.d.env,
            capture_output=True).returncode == 0)

    def drag(self, start, end):
        self.d.run([self.tool, "move:%d,%d" % start, "down", "move:%d,%d" % end, "up"])

    def key(self, name):
        self.d.run([self.tool, "key:" + name.lower()])


class WaylandDesk:
    """Headless sway, driven by a virtual pointer (in logical pixels) and
    wtype."""

    def __init__(self, sway, driver, pointer, scale, backdrop=False):
        """sway: the fixture that starts the session."""
        self.driver = driver
        self.scale = scale
        self.s = sway(scale=scale, portal=False, tray=False, pointer=pointer, backdrop=backdrop)
        self.root = self.s.root
        self.size = (self.s.size[0] * scale, self.s.size[1] * scale)

    def start(self, argv, env=None):
        # The session's own log keeps standard error away from the pipe.
        return self.s.start(argv, env=env, stdout=subprocess.PIPE)

    def wait_overlay(self, process):
        def shown():
            view = self.s.view(pid=process.pid, title=TITLE)
            return view if view and view.get("focused") and view.get("fullscreen_mode") else None
        wait_for("the overlay shown full screen with the focus",
                 lambda: process.poll() is not None or shown())

    def move(self, x, y):
        check(x % self.scale == 0 and y % self.scale == 0, "the pointer moves in logical pixels")
        self.s.pointer("move %d %d" % (x // self.scale, y // self.scale))

    def drag(self, start, end):
        self.move(*start)
        self.s.pointer("down 1")
        self.move(*end)
        self.s.pointer("up 1")

    def click(self, button=1, times=1):
        for _ in range(times):
            self.s.pointer("click %d" % button)

    def key(self, name, times=1, shift=False):
        keys = ["-k", name] * times
        self.s.keys(*(["-M", "shift"] + keys + ["-m", "shift"] if shift else keys))

    def screen(self, crop):
        return self.s.pixels(self.s.grim(), crop)

    def park(self):
        """The pointer out of the way: sway draws it into the pictures."""
        self.s.park_pointer()

    def pixels(self, png, crop):
        return self.s.pixels(png, crop)


class Cases:
    """The cases, each on a driver of its own over the same picture."""

    def __init__(self, desk, env=None):
        self.desk = desk
        self.env = env
        self.picture = os.path.join(desk.root, "frozen.png")
        make_pattern(self.picture, desk.size)
        self.count = 0

    def choose(self, act, shown=None):
        """Starts the driver, waits for its overlay, runs act(), and returns
        what the driver printed and the file of the chosen pixels. shown:
        a check to run once act() is done, before the driver is ended."""
        self.count += 1
        out = os.path.join(self.desk.root, "chosen-%d.png" % self.count)
        process = self.desk.start([self.desk.driver, self.picture, out], self.env)
        try:
            self.desk.wait_overlay(process)
            act()
            if shown:
                shown()
            stdout, _ = process.communicate(timeout=60)
        except BaseException:
            process.kill()
            process.communicate()
            raise
        check(process.returncode == 0, "the driver ended with status %d" % process.returncode)
        return stdout.decode().strip(), out

    def expect_chosen(self, act, rect, shown=None):
        answer, out = self.choose(act, shown)
        x, y, w, h = rect
        check(answer == "%d,%d,%dx%d" % rect, "chose %r, not %d,%d,%dx%d" % ((answer,) + rect))
        check(self.desk.pixels(out, (0, 0, w, h)) == self.desk.pixels(self.picture, rect),
              "the chosen pixels differ from the picture's")

    def expect_cancelled(self, act):
        answer, out = self.choose(act)
        check(answer == "cancelled", "answered %r, not cancelled" % answer)
        check(not os.path.exists(out), "a cancelled choice wrote a picture")

    def shown_one_to_one(self, inside):
        """A check that the overlay shows the picture's pixels unchanged
        inside a selection: one picture pixel per device pixel, nothing
        drawn over them, no pixel resampled."""
        wanted = self.desk.pixels(self.picture, inside)
        return lambda: wait_for("the selection shown one to one",
                                lambda: self.desk.screen(inside) == wanted)

    # --- the cases ---------------------------------------------------------

    def drag_and_return(self, start, end):
        """A drag from start to end and Return: the pixels from the smaller
        corner up to the other, shown as they are while chosen."""
        x0, y0 = min(start[0], end[0]), min(start[1], end[1])
        rect = (x0, y0, abs(end[0] - start[0]), abs(end[1] - start[1]))

        def act():
            self.desk.drag(start, end)

        def shown():
            self.shown_one_to_one(rect)()
            self.desk.key("Return")
        self.expect_chosen(act, rect, shown)

    def redo_and_double_click(self):
        def act():
            self.desk.drag((300, 300), (400, 420))
            self.desk.drag((520, 400), (440, 330))  # redone, upwards
            self.desk.move(700, 600)
            self.desk.click(times=2)
        self.expect_chosen(act, (440, 330, 80, 70))

    def cancel(self):
        def escape():
            self.desk.drag((100, 100), (200, 200))
            self.desk.key("Escape")
        self.expect_cancelled(escape)

        def right_click():
            self.desk.drag((100, 100), (200, 200))
            self.desk.click(3)
        self.expect_cancelled(right_click)

    def keyboard(self, start):
        """Arrows by one pixel, Shift+arrows by ten, Space at each corner,
        Return: every move in device pixels, also where the pointer's own
        steps are larger."""
        x, y = start

        def act():
            self.desk.move(x, y)
            self.desk.key("Right", times=3)
            self.desk.key("Down", times=2, shift=True)
            self.desk.key("space")
            self.desk.key("Right", shift=True)
            self.desk.key("Right", times=2)
            self.desk.key("Down", times=5)
            self.desk.key("Left")
            self.desk.key("space")
            self.desk.key("Return")
        self.expect_chosen(act, (x + 3, y + 20, 11, 5))


class Command:
    """`kapto --region` on the desk's own screen."""

    def __init__(self, desk, kapto):
        self.desk = desk
        self.kapto = kapto
        self.count = 0

    def run(self, act):
        """Runs kapto --region --output FILE, acting once the overlay is up:
        (status, standard error, FILE)."""
        self.count += 1
        out = os.path.join(self.desk.root, "region-%d.png" % self.count)
        process = self.desk.start([self.kapto, "--region", "--output", out])
        try:
            self.desk.wait_overlay(process)
            act()
            _, err = process.communicate(timeout=60)
        except BaseException:
            process.kill()
            process.communicate()
            raise
        return process.returncode, None if err is None else err.decode(errors="replace"), out

    def drag_and_return(self, start, end):
        """Exactly the dragged pixels of the screen as it was: no trace of
        the overlay, nothing resampled; and the screen as it was after."""
        rect = (min(start[0], end[0]), min(start[1], end[1]), abs(end[0] - start[0]),
                abs(end[1] - start[1]))
        before = self.desk.screen(rect)

        def act():
            self.desk.drag(start, end)
            # The selection shows the screen as it was: the drag has landed,
            # and each screen's overlay shows that screen's part.
            wait_for("the selection shown as the screen was",
                     lambda: self.desk.screen(rect) == before)
            self.desk.key("Return")
        status, err, out = self.run(act)
        check(status == 0, "kapto --region ended with status %d: %r" % (status, err))
        check(self.desk.pixels(out, (0, 0, rect[2], rect[3])) == before,
              "the picture differs from the screen's %s" % (rect,))
        self.desk.park()
        wait_for("the overlay gone", lambda: self.desk.screen(rect) == before)

    def escape(self):
        """Escape: status 3, one line on standard error (where the desk
        hands it over), no file."""
        def act():
            self.desk.drag((100, 100), (200, 160))
            self.desk.key("Escape")
        status, err, out = self.run(act)
        check(status == 3, "Escape gave status %d, not 3" % status)
        if err is not None:
            check(err.count("\n") == 1, "not one line on standard error: %r" % err)
        check(not os.path.exists(out), "a cancelled selection wrote %s" % out)


def region_from_the_menu(desk):
    """Capture > Region in the window: the dragged pixels of the screen
    (without the window, hidden for the capture) become the picture;
    Escape leaves the picture as it was."""
    d = desk.d
    rect = (60, 80, 240, 180)
    before = desk.screen(rect)
    d.start_kapto()

    def region(act):
        d.xdotool("windowactivate", "--sync", d.main)
        d.menu_key("alt+e", "Right")  # the Capture menu, DeskTop chosen
        d.choose("Down", "Down", "Return")  # Window, Region
        wait_for("the window hidden for the capture", lambda: not d.is_viewable(d.main))
        desk.wait_overlay(d.kapto)
        act()
        wait_for("the window back", lambda: d.is_viewable(d.main), timeout=30)

    def copied():
        # The clipboard emptied first: the copy must be a new one. (xclip
        # stays until kapto takes the clipboard over.)
        subprocess.run(["xclip", "-selection", "clipboard", "-i", "/dev/null"], env=d.env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        d.xdotool("windowactivate", "--sync", d.main)
        d.key("ctrl+c")
        path = os.path.join(d.root, "copied-%d.png" % len(os.listdir(d.root)))
        with open(path, "wb") as f:
            f.write(d.clipboard("image/png", b"\x89PNG\r\n\x1a\n"))
        return path

    region(lambda: (desk.drag(rect[:2], (rect[0] + rect[2], rect[1] + rect[3])),
                    desk.key("Return")))
    picture = copied()
    check(desk.pixels(picture, (0, 0, rect[2], rect[3])) == before,
          "the picture differs from the dragged part of the screen")
    check(d.run(["identify", "-format", "%wx%h", picture]) == "%dx%d" % rect[2:],
          "the picture is not the dragged size")
    region(lambda: (desk.drag((10, 10), (50, 50)), desk.key("Escape")))
    check(desk.pixels(copied(), (0, 0, rect[2], rect[3])) == before,
          "Escape changed the picture")
