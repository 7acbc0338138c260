# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end tests of the copied picture after Kapto's window has closed,
of one Kapto per desktop, of a copy made while a selection is shown and of
a large picture's paste, on a private headless sway desktop (see
wayland_session.py).

The virtual pointer (wl_pointer.c) drags a selection.
"""

import os
import signal
import subprocess
import threading
import time

import pytest

from desktop_base import processes_of, where_shown
from test_wayland import FLOAT_KAPTO, Run
from waiting import check, wait_for, wait_stable
from wayland_session import OUTPUT

pytestmark = [pytest.mark.wayland, pytest.mark.group("clipboard")]

# A 4K output at scale 2: its pictures are 7680x4320 device pixels, of
# which the PNG file of noise takes long enough to make (a 4K one was made
# in 0.15 s) for a menu to open meanwhile.
BIG, BIG_SCALE = (3840, 2160), 2


def ended(process, timeout=10):
    try:
        process.wait(timeout)
        return True
    except Exception:
        return False


def test_outlives_the_window(sway, programs):
    """A second start shows the first window. Closing the window leaves no
    window and no tray item, and the process serves exactly the copied
    picture until another program copies. A new start meanwhile takes the
    picture over at the user's first key in its window (it cannot own the
    clipboard before), and the serving one ends; until then the picture
    stays where it is. A command cannot put a capture on the clipboard
    here, and says so."""
    r = Run(programs, sway(sway_config=FLOAT_KAPTO))
    r.start_kapto()
    first = r.kapto
    # A second start shows the first window, with the focus, and ends.
    r.start_plain_window((40, 50))
    wait_for("the other window focused", lambda: (r.s.focused() or {}).get("pid") != first.pid)
    again = r.s.start([r.args.kapto])
    check(ended(again, 30) and again.returncode == 0, "the second start did not end well")
    wait_for("the first window focused", lambda: (r.s.focused() or {}).get("pid") == first.pid)
    check(len([v for v in r.s.views() if v[0].get("name") == "Kapto"]) == 1,
          "more than one Kapto window")

    r.capture("Get Desktop")
    copied = r.copy_picture()
    r.s.command("[pid=%d] kill" % first.pid)  # the window's close: Exit
    r.s.wait_gone(pid=first.pid)
    wait_for("the tray item gone", lambda: not r.s.tray_items())
    check(first.poll() is None, "kapto ended with its picture on the clipboard")
    after = r.s.write("after.png", wait_for("the picture pasted", r.s.wl_paste))
    check(r.s.same_image(copied, after), "the picture pasted after exit is not the copied one")

    r.start_kapto()
    second = r.kapto
    pasted = r.s.write("pasted.png", wait_for("the picture pasted", r.s.wl_paste))
    check(r.s.same_image(copied, pasted), "the picture changed at the new start")
    check(first.poll() is None, "the serving kapto ended before the new one could serve")
    r.s.command("[pid=%d] focus" % second.pid)
    r.s.keys("-k", "Shift_L")  # the user's first key in the new window
    check(ended(first, 20), "the serving kapto still runs after the new one took over")
    taken = r.s.write("taken.png", wait_for("the picture pasted", r.s.wl_paste))
    check(r.s.same_image(copied, taken), "the picture changed when the new start took it over")
    r.s.command("[pid=%d] kill" % second.pid)  # its window's close
    r.s.wait_gone(pid=second.pid)
    check(second.poll() is None, "the new kapto ended with the picture it took over")

    r.s.start(["wl-copy", "--foreground", "another program's text"])
    check(ended(second), "the new kapto still runs after another program copied")


def kapto_pids(r):
    """The kapto processes of this session, detached ones included."""
    return processes_of(r.args.kapto, "XDG_RUNTIME_DIR=%s" % r.s.env["XDG_RUNTIME_DIR"])


def to_the_clipboard(r, *args):
    """kapto ARGS --clipboard: it returns at once (its output closed too),
    with status 0 and not a word, leaving one process that serves."""
    start = time.monotonic()
    command = subprocess.run([r.args.kapto] + list(args) + ["--clipboard"], env=r.s.env,
                             capture_output=True, timeout=60)
    took = time.monotonic() - start
    check((command.returncode, command.stdout, command.stderr) == (0, b"", b""),
          "%s --clipboard: status %d, %r %r" % (args, command.returncode, command.stdout,
                                                command.stderr))
    check(took < 30, "%s --clipboard took %.1f s to return" % (args, took))
    # The one that served before ends once this one owns the clipboard.
    wait_for("one kapto serving", lambda: len(kapto_pids(r)) == 1, timeout=10)


def test_command_line_capture_to_the_clipboard(sway, programs):
    """kapto --desktop --clipboard (and the other modes) returns at once with
    status 0; the clipboard then holds exactly the screen's pixels, as PNG,
    as BMP and with Kapto's marker, served from the background (also after a
    paste whose reader left early) until another program copies; the
    serving process then ends. It ends too when the session ends."""
    r = Run(programs, sway(sway_config=FLOAT_KAPTO))
    screen = r.s.grim()
    to_the_clipboard(r, "--desktop")
    types = r.s.run(["wl-paste", "--list-types"]).split()
    for mime in ("image/png", "image/bmp", "application/x-kapto-picture"):
        check(mime in types, "%s is not offered: %r" % (mime, types))
    # A reader that takes a few bytes and leaves.
    head = subprocess.run("wl-paste --no-newline --type image/png | head -c 8", shell=True,
                          env=r.s.env, capture_output=True, timeout=30)
    check(head.stdout == b"\x89PNG\r\n\x1a\n", "the PNG starts with %r" % head.stdout)
    pasted = r.s.write("pasted.png", r.s.wl_paste())
    check(r.s.same_image(pasted, screen), "the pasted PNG is not the screen")
    bmp = r.s.write("pasted.bmp", r.s.wl_paste("image/bmp"))
    check(r.s.same_image(bmp, screen), "the pasted BMP is not the screen")
    check(r.s.wl_paste("application/x-kapto-picture") == b"Kapto", "no Kapto marker")
    check(len(kapto_pids(r)) == 1, "the serving kapto ended after the pastes")

    # The other modes: each replaces the picture, and the one before ends.
    region = (101, 57, 203, 111)
    to_the_clipboard(r, "--region", "%d,%d,%dx%d" % region)
    pasted = r.s.write("region.png", r.s.wl_paste())
    check(r.s.pixels(pasted) == r.s.pixels(screen, region), "--region --clipboard differs")
    for args in (["--all-screens"], ["--screen", OUTPUT]):
        to_the_clipboard(r, *args)
        pasted = r.s.write("pasted-%s.png" % args[0][2:], r.s.wl_paste())
        check(r.s.same_image(pasted, screen), "%s --clipboard is not the screen" % args)

    r.s.start(["wl-copy", "--foreground", "another program's text"])
    wait_for("no kapto left", lambda: not kapto_pids(r), timeout=10)
    check(r.s.wl_paste("text/plain") == b"another program's text", "the other program's text "
          "is not on the clipboard")

    # Served until the session ends: the compositor's end ends it too.
    to_the_clipboard(r, "--desktop")
    sway = [process for name, process in r.s.processes if name == "sway"][0]
    sway.terminate()
    sway.wait(10)
    wait_for("no kapto left after the session", lambda: not kapto_pids(r), timeout=10)


def kapto_views(r):
    """kapto's windows anywhere in sway's tree, the scratchpad's included."""
    return [v for v, _ in r.s.views() if v.get("name") == "Kapto"]


def test_one_kapto_per_desktop(sway, programs):
    """A second start brings the first window back from where the desktop
    hid it (sway's scratchpad), with the focus, and ends with status 0. A
    killed Kapto's lock and socket hold up neither the next start nor the
    one after it, which again only shows the window."""
    r = Run(programs, sway(sway_config=FLOAT_KAPTO))
    r.start_kapto()
    first = r.kapto

    def second_start_shows(instance):
        r.s.command("[pid=%d] move scratchpad" % instance.pid)
        r.s.wait_gone(pid=instance.pid)
        again = r.s.start([r.args.kapto])
        check(ended(again, 30), "the second start did not end")
        check(again.returncode == 0, "the second start ended with status %s" % again.returncode)
        r.s.wait_for_view(pid=instance.pid, title="Kapto")
        wait_for("the first window focused",
                 lambda: (r.s.focused() or {}).get("pid") == instance.pid)
        views = kapto_views(r)
        check(len(views) == 1, "%d Kapto windows" % len(views))
    second_start_shows(first)

    runtime = r.s.env["XDG_RUNTIME_DIR"]
    first.send_signal(signal.SIGKILL)
    first.wait()
    r.s.wait_gone(pid=first.pid, visible=False)
    left = sorted(os.listdir(runtime))
    check(any(n.startswith("kapto-") and n.endswith(".lock") for n in left)
          and any(n.startswith("kapto-") and n.endswith(".socket") for n in left),
          "a killed Kapto left no lock and socket to test with: %r" % left)
    started = time.monotonic()
    r.start_kapto()
    # A start waits up to 10 s for a live first instance's answer: after a
    # killed one it must not wait at all.
    waited = time.monotonic() - started
    check(waited < 8, "the start after a killed Kapto took %.1f s" % waited)
    # The new first instance listens where the killed one did.
    second_start_shows(r.kapto)


def picture_origin(r, picture):
    """Where on the screen kapto's window shows the picture's top-left
    240x120 pixels one to one, or None."""
    x, y, w, h = r.s.content(r.main_view())
    screen = r.s.pixels(r.s.grim(), (x, y, w, h))
    width, rows = 240, 120
    wanted = r.s.pixels(picture, (0, 0, width, rows))
    at = where_shown(screen, (w, h), wanted, (width, rows))
    return (x + at[0], y + at[1]) if at else None


def test_copy_without_the_outline(sway, programs):
    """Copy while a selection is shown: the clipboard gets the picture's own
    pixels; the outline, the pixels below it inverted, stays on the
    screen."""
    r = Run(programs, sway(sway_config=FLOAT_KAPTO, pointer=programs.pointer))
    r.start_kapto()
    r.capture("Get Desktop")
    # A desktop capture equals the backdrop (capture_desktop_and_copy), but
    # for the corner where the parked pointer is drawn.
    picture = r.s.backdrop
    vx, vy = wait_for("the picture shown one to one", lambda: picture_origin(r, picture))
    r.s.pointer("move %d %d" % (vx + 40, vy + 30), "down 1", "move %d %d" % (vx + 120, vy + 60),
                "move %d %d" % (vx + 200, vy + 90), "up 1")
    r.s.park_pointer()
    # The outline's top edge on the screen, against the picture's pixels there.
    edge_in_picture = (40, 30, 160, 1)
    edge, under = (vx + 40, vy + 30, 160, 1), r.s.pixels(picture, edge_in_picture)
    outline = wait_for("the outline shown", lambda: (lambda shown: shown != under and shown)(
        r.s.pixels(r.s.grim(region=edge))))
    copied = r.copy_picture()
    check(r.s.pixels(copied, edge_in_picture) == under, "the copy holds the outline")
    check(r.s.same_image(copied, picture, ignore=r.s.parked), "the copy is not the picture")
    check(r.s.pixels(r.s.grim(region=edge)) == outline, "the outline went with the copy")


def noise(path, size):
    """A picture of noise: slow to compress."""
    with open(path + ".ppm", "wb") as f:
        f.write(b"P6 %d %d 255\n" % size)
        f.write(os.urandom(size[0] * size[1] * 3))
    subprocess.run(["convert", path + ".ppm", "-depth", "8", "png24:" + path], check=True)


# The system calls in which a thread waits for its events: poll, ppoll
# (x86-64 numbers; Qt's event loop waits in one of them).
WAITING_FOR_EVENTS = ("7", "271")


class Paste:
    """wl-paste of the PNG file, its bytes read as they come, with the time
    the first one came and the time the paste ended; from the request on,
    where the thread of kapto's window is, every 10 ms, until the first
    byte."""

    def __init__(self, r):
        self.kapto = r.kapto.pid
        self.process = r.s.start(["wl-paste", "--no-newline", "--type", "image/png"],
                                 stdout=subprocess.PIPE)
        self.data = bytearray()
        self.first = self.done = None
        self.window = []  # whether the window's thread waited for events, each time looked
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()

    def _read(self):
        while True:
            chunk = self.process.stdout.read1(1 << 20)
            if not chunk:
                break
            if self.first is None:
                self.first = time.monotonic()
            self.data += chunk
        self.done = time.monotonic()

    def watch_window(self):
        threading.Thread(target=self._watch, daemon=True).start()

    def _watch(self):
        while self.first is None and self.done is None:
            try:
                with open("/proc/%d/task/%d/syscall" % (self.kapto, self.kapto)) as f:
                    self.window.append(f.read().split()[0] in WAITING_FOR_EVENTS)
            except OSError:
                return
            time.sleep(0.01)

    def pipes(self):
        """The pipes wl-paste and its children hold that this test does not:
        the one the picture is asked through."""
        found = set()
        pids = [self.process.pid]
        while pids:
            pid = pids.pop()
            found |= pipes_of(pid)
            try:
                with open("/proc/%d/task/%d/children" % (pid, pid)) as f:
                    pids += [int(c) for c in f.read().split()]
            except OSError:
                pass
        return found - pipes_of(os.getpid())


def pipes_of(pid):
    found = set()
    try:
        for fd in os.listdir("/proc/%d/fd" % pid):
            target = os.readlink("/proc/%d/fd/%s" % (pid, fd))
            if target.startswith("pipe:"):
                found.add(target)
    except OSError:
        pass
    return found


def holds(pid, pipes):
    """Whether process `pid` holds one of `pipes` (kapto then has the
    paste's request)."""
    return bool(pipes_of(pid) & pipes)


class Copies:
    """Counts the clipboard's new offers through kapto's marker type, which
    it answers without making a picture file (wl-paste --watch)."""

    def __init__(self, r):
        self.process = r.s.start(["wl-paste", "--type", "application/x-kapto-picture", "--watch",
                                  "echo", "offer"], stdout=subprocess.PIPE)
        self.count = 0
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stdout:
            self.count += line.strip() == b"offer"


# Its rounds of an 8K picture's paste took over two minutes on a busy machine.
@pytest.mark.time_limit(480)
def test_window_goes_on_while_served(sway, programs):
    """An 8K picture of noise pasted: the window opens a menu while the PNG
    file is still being made (before the paste's first byte), and the paste
    brings the whole picture. A window that makes the file itself, with
    the menu waiting, fails."""
    r = Run(programs, sway(sway_config=FLOAT_KAPTO, size=BIG, scale=BIG_SCALE, pattern=noise,
                              pointer=programs.pointer))
    r.start_kapto()
    r.capture("Get Desktop")
    picture = r.copy_picture()  # the first paste keeps its PNG file: copied again below
    device = (BIG[0] * BIG_SCALE, BIG[1] * BIG_SCALE)
    check(r.s.image_size(picture) == device, "the capture is not the screen's %s" % (device,))
    check(r.s.same_image(picture, r.s.backdrop, ignore=[v * BIG_SCALE for v in r.s.parked]),
          "the capture differs from the screen")
    copies = Copies(r)
    x, y, w, h = r.s.content(r.main_view())
    # The File menu is opened with the pointer (wtype's Alt+F opens no menu
    # here) and told by a part of the window it covers, below the menu and
    # tool bars, which the pointer's hover over the menu's title leaves as
    # it is. Read as it is, without a conversion: a quick probe leaves the
    # processors to kapto.
    below = "%d,%d 100x60" % (x + 10, y + 60)
    shown = lambda: r.s.run(["grim", "-g", below, "-t", "ppm", "-"], binary=True)
    open_menu = lambda: r.s.click(x + 20, y + 10)
    # The menu opened once before: its first showing makes its window.
    drawn = wait_stable("the window drawn", shown)
    open_menu()
    wait_for("the File menu drawn", lambda: shown() != drawn)
    r.s.keys("-k", "Escape")
    for attempt in range(4):
        wait_for("the File menu closed", lambda: shown() == drawn)
        offers = wait_stable("the clipboard's offers counted", lambda: copies.count)
        r.s.keys("-M", "ctrl", "c", "-m", "ctrl")  # a new picture, its PNG file not made yet
        wait_for("the new copy on the clipboard", lambda: copies.count > offers)
        paste = Paste(r)
        wait_for("kapto asked for the picture",
                 lambda: paste.first is not None or holds(r.kapto.pid, paste.pipes()),
                 interval=0.01)
        asked = time.monotonic()
        paste.watch_window()
        open_menu()
        click_in = time.monotonic()  # the pointer's click is in once sway has taken it
        menu = wait_for("the File menu drawn", lambda: shown() != drawn and time.monotonic(),
                        timeout=120, interval=0.02)
        wait_for("the paste's end", lambda: paste.done, timeout=120)
        r.s.keys("-k", "Escape")
        check(paste.process.wait(30) == 0, "the paste failed")
        pasted = r.s.write("paste-%d.png" % attempt, bytes(paste.data))
        check(r.s.same_image(picture, pasted), "the pasted picture is not the copied one")
        first = paste.first
        waited = sum(paste.window) / max(len(paste.window), 1)
        print("round %d: the click in %.0f ms before the first byte, the menu drawn %.0f ms"
              " before it; the window's thread waited for events %.0f%% of the %.0f ms from the"
              " request to the first byte" % (attempt, (first - click_in) * 1000,
                                              (first - menu) * 1000, waited * 100,
                                              (first - asked) * 1000))
        if menu < first:
            return
        # The menu came late. A window that goes on while the encoder works
        # waits for its events nearly all that time (a menu drawn takes a
        # few tens of ms); one that was elsewhere most of the time (making
        # the file, or waiting for the encoder) kept the click waiting. A
        # free window merely slow to draw on a loaded machine tells
        # nothing: another round.
        check(first - asked < 0.3 or waited >= 0.5,
              "the window waited for its events only %.0f%% of the %.0f ms the PNG file took,"
              " and the menu came %.0f ms after it" % (waited * 100, (first - asked) * 1000,
                                                       (menu - first) * 1000))
    # The menu came after the PNG file every round, from a window that
    # waited for its events: too slow a machine to tell anything here.
    pytest.skip("the menu was drawn after the PNG file was made, %d times" % (attempt + 1))
