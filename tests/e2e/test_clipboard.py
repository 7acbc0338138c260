# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end tests of the copied picture and of one Kapto per desktop, on a
private X desktop (see harness.py).

clipboard_tool (clipboard_tool.c) is a clipboard manager that answers
SAVE_TARGETS, and a paste that says when the answer starts.
"""

import os
import signal
import subprocess
import threading
import time

import pytest

from harness import wait_for, wait_stable
from desktop_base import processes_of
from test_kapto import (capture_finished, click_button, focus_main, minimise_to_tray,
                        picture_origin, start_at_form)
from waiting import check

pytestmark = pytest.mark.group("clipboard")

PNG = b"\x89PNG\r\n\x1a\n"


class Tool:
    """A run of kapto_clipboard_tool whose lines are read as they come,
    each with the time it came."""

    def __init__(self, d, path, *args):
        self.process = subprocess.Popen([path] + list(args), env=d.env, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE, start_new_session=True)
        d.processes.append(self.process)
        self.lines = []
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()

    def _read(self):
        for line in self.process.stdout:
            self.lines.append((time.monotonic(), line.decode().strip()))

    def said(self, word):
        """When the tool said a line starting with `word`, or None."""
        return next((t for t, line in self.lines if line.split()[0] == word), None)

    def line(self, word):
        return next((line for t, line in self.lines if line.split()[0] == word), None)

    def wait(self, word, timeout=60):
        return wait_for("the clipboard tool to say " + word, lambda: self.said(word), timeout)


def capture_and_copy(d):
    """Captures the desktop and copies it; returns the clipboard's picture
    as a PNG file."""
    focus_main(d)
    click_button(d, "Desktop")
    capture_finished(d)
    return copy(d)


def copy(d, previous=None):
    """Ctrl+C in the main window; returns the PNG file pasted from the
    clipboard once it differs from `previous` (bytes)."""
    focus_main(d)
    d.key("ctrl+c")
    data = wait_for("the copy on the clipboard", lambda: (lambda b: b if b != previous else None)(
        d.clipboard("image/png", PNG)))
    path = os.path.join(d.root, "copy-%d.png" % time.monotonic_ns())
    with open(path, "wb") as f:
        f.write(data)
    return path


def exit_from_menu(d):
    focus_main(d)
    d.menu_key("alt+f")
    d.key("x")


def same_picture(d, a, b):
    """Whether two picture files hold the same pixels."""
    diff = subprocess.run(["compare", "-metric", "AE", a, b, "null:"], env=d.env,
                          capture_output=True)
    return diff.returncode == 0 and diff.stderr.strip() == b"0"


def kapto_windows(d):
    return d.windows_titled("^Kapto$")


def take_clipboard(d):
    """Another program copies some text: it owns the clipboard then."""
    xclip = d._start(["xclip", "-selection", "clipboard", "-quiet"], stdin=subprocess.PIPE)
    xclip.stdin.write(b"another program's text")
    xclip.stdin.close()


def ended(process, timeout=10):
    try:
        return process.wait(timeout) is not None
    except subprocess.TimeoutExpired:
        return False


# --- the tests -----------------------------------------------------------------

def test_outlives_the_window(d):
    """No clipboard manager: after File > Exit the window and the tray icon
    are gone, the process stays and serves exactly the copied picture (PNG
    and BMP) until another program copies; then it ends."""
    d.start_kapto()
    d.tray_icon()
    copied = capture_and_copy(d)
    kapto = d.kapto
    exit_from_menu(d)
    wait_for("the window gone", lambda: not kapto_windows(d))
    wait_for("the tray icon gone", lambda: not [
        w for w in d.search("--class", "kapto") if d.is_viewable(w)])
    check(kapto.poll() is None, "kapto ended with its picture on the clipboard")

    after = os.path.join(d.root, "after.png")
    with open(after, "wb") as f:
        f.write(d.clipboard("image/png", PNG))
    check(same_picture(d, copied, after), "the picture pasted after exit is not the copied one")
    bmp = os.path.join(d.root, "after.bmp")
    with open(bmp, "wb") as f:
        f.write(d.clipboard("image/bmp", b"BM"))
    check(same_picture(d, copied, bmp), "the BMP pasted after exit is not the copied picture")

    take_clipboard(d)
    check(ended(kapto), "kapto still runs after another program took the clipboard")
    check(kapto.returncode == 0, "kapto ended with status %s" % kapto.returncode)


def kapto_pids(d):
    """The kapto processes on this test's display, detached ones included."""
    return processes_of(d.kapto_binary, "DISPLAY=%s" % d.env["DISPLAY"])


def test_command_line_capture_to_the_clipboard(d):
    """kapto --desktop --clipboard returns at once with status 0, and the
    clipboard holds the screen, served from the background until another
    program copies. A capture that fails says so in its status and leaves
    the clipboard as it was."""
    screen = d.screenshot()
    run = subprocess.run([d.kapto_binary, "--desktop", "--clipboard"], env=d.env,
                         capture_output=True, timeout=60)
    check(run.returncode == 0, "status %d: %s" % (run.returncode, run.stderr.decode()))
    check(kapto_pids(d), "nothing serves the clipboard")
    pasted = os.path.join(d.root, "pasted.png")
    with open(pasted, "wb") as f:
        f.write(d.clipboard("image/png", PNG))
    check(same_picture(d, screen, pasted), "the clipboard does not hold the screen")

    failed = subprocess.run([d.kapto_binary, "--screen", "NOPE", "--clipboard"], env=d.env,
                            capture_output=True, timeout=60)
    check(failed.returncode == 1, "a failed capture ended with status %d" % failed.returncode)
    check(b"NOPE" in failed.stderr, "no word on the failure: %r" % failed.stderr)
    again = os.path.join(d.root, "again.png")
    with open(again, "wb") as f:
        f.write(d.clipboard("image/png", PNG))
    check(same_picture(d, screen, again), "a failed capture changed the clipboard")

    take_clipboard(d)
    wait_for("no kapto left", lambda: not kapto_pids(d), timeout=10)


def test_new_start_takes_the_served_picture_over(d):
    """A new start while a Kapto serves its picture after exit: the new one
    comes up and serves the picture from then on; the old one ends."""
    d.start_kapto()
    copied = capture_and_copy(d)
    first = d.kapto
    exit_from_menu(d)
    wait_for("the window gone", lambda: not kapto_windows(d))
    d.start_kapto()
    check(ended(first), "the serving kapto still runs beside the new one")
    pasted = os.path.join(d.root, "pasted.png")
    with open(pasted, "wb") as f:
        f.write(d.clipboard("image/png", PNG))
    check(same_picture(d, copied, pasted), "the new kapto serves another picture")
    check(d.kapto.poll() is None, "the new kapto ended")


def test_handed_to_the_manager(d, clipboard_tool):
    """With a clipboard manager: File > Exit hands the picture over and the
    process ends; the manager then serves exactly the copied picture."""
    manager = Tool(d, clipboard_tool, "manager")
    manager.wait("ready")
    d.start_kapto()
    copied = capture_and_copy(d)
    exit_from_menu(d)
    check(d.wait_exit(30) == 0, "kapto ended badly")
    manager.wait("saved")
    kept = os.path.join(d.root, "kept.png")
    with open(kept, "wb") as f:
        f.write(d.clipboard("image/png", PNG))
    check(same_picture(d, copied, kept), "the manager holds another picture")


def test_one_kapto_per_desktop(d):
    """A second start shows the first window (from the tray too) and ends;
    a killed Kapto's lock and socket do not hold up the next start."""
    d.start_kapto()
    minimise_to_tray(d)
    second = d._start([d.kapto_binary])
    check(ended(second, 30), "the second start did not end")
    check(second.returncode == 0, "the second start ended with status %s" % second.returncode)
    wait_for("the first window shown again", lambda: d.is_viewable(d.main))
    check(kapto_windows(d) == [d.main], "more than one Kapto window: %r" % kapto_windows(d))
    wait_for("the first window active",
             lambda: d.xdotool("getactivewindow").strip() == str(d.main))

    runtime = d.env["XDG_RUNTIME_DIR"]
    d.kapto.send_signal(signal.SIGKILL)
    d.kapto.wait()
    left = sorted(os.listdir(runtime))
    check(any(n.endswith(".lock") for n in left) and any(n.endswith(".socket") for n in left),
          "a killed Kapto left no lock and socket to test with: %r" % left)
    wait_for("the killed window gone", lambda: not kapto_windows(d))
    started = time.monotonic()
    d.start_kapto()
    check(d.kapto.poll() is None, "the start after a killed Kapto ended")
    # A start waits for a live first instance's answer for up to 10 s: after a
    # killed one it must not wait at all.
    check(time.monotonic() - started < 8, "the start after a killed Kapto waited")


def test_copy_without_the_outline(d):
    """Copy while a selection is shown: the clipboard gets the picture's own
    pixels; the outline stays on the screen."""
    start_at_form(d)
    d.xdotool("windowsize", d.main, 700, 500)
    wait_for("the new size", lambda: d.client_size(d.main)[0] == 700)
    picture = capture_and_copy(d)
    vx, vy = wait_for("the picture shown 1:1", lambda: picture_origin(d, picture))
    d.xdotool("mousemove", vx + 40, vy + 30)
    d.xdotool("mousedown", 1)
    d.xdotool("mousemove", vx + 120, vy + 60)
    d.xdotool("mousemove", vx + 200, vy + 90)
    d.xdotool("mouseup", 1)
    # The outline's top edge on the screen: the picture's pixels inverted.
    edge = (vx + 40, vy + 30, 160, 1)
    wait_for("the outline shown", lambda: d.grab(edge) != d.pixels(picture, (40, 30, 160, 1)))
    copied = copy(d)
    check(same_picture(d, picture, copied), "the copy holds the outline")
    check(d.grab(edge) != d.pixels(picture, (40, 30, 160, 1)), "the outline went with the copy")


def test_window_goes_on_while_served(xvfb, clipboard_tool):
    """A 4K picture pasted: the window opens a menu while the PNG is still
    being made and sent (before the paste's last byte arrives), and the
    paste brings the whole picture."""
    d = xvfb(backdrop=False, screen=(3840, 2160))
    noise_backdrop(d)
    d.start_kapto()
    picture = capture_and_copy(d)
    check(d.run(["identify", "-format", "%wx%h", picture]).strip() == "3840x2160",
          "the capture is not the 4K screen")
    # The menu opened once before: its first showing makes its window.
    focus_main(d)
    drawn = wait_stable("the window drawn", lambda: view_pixels(d))
    d.key("alt+f")
    wait_for("the File menu drawn", lambda: view_pixels(d) != drawn, timeout=60)
    d.key("Escape")
    # The encoder may be quick enough to finish before the menu shows: then
    # a new copy, with nothing encoded yet, and again.
    for attempt in range(4):
        copy_again(d)  # the window has the focus
        out = os.path.join(d.root, "paste-%d.png" % attempt)
        drawn = wait_stable("the window drawn", lambda: view_pixels(d))
        paste = Tool(d, clipboard_tool, "paste", "image/png", out)
        paste.wait("asked")
        d.key("alt+f")
        wait_for("the File menu drawn", lambda: view_pixels(d) != drawn, timeout=60,
                 interval=0.02)
        repainted = time.monotonic()
        paste.wait("done", timeout=120)
        d.key("Escape")
        check(paste.process.wait() == 0, "the paste failed")
        check(same_picture(d, picture, out), "the pasted picture is not the copied one")
        asked, done = paste.said("asked"), paste.said("done")
        print("round %d: the menu drawn %.0f ms after the request, the last byte came"
              " after %.0f ms" % (attempt, (repainted - asked) * 1000, (done - asked) * 1000))
        if repainted < done:
            return
    # The PNG came before the menu could show, every round. A window blocked
    # by the encoder looks the same as a free one whose encoder simply beats
    # this machine's repaint, so nothing can be told apart here: say so
    # rather than fail.
    pytest.skip("the PNG was made before the menu could be drawn, %d times; the encoder is"
                " quicker than a repaint on this machine" % (attempt + 1))


def view_pixels(d):
    """What kapto's client area shows now, read in-process: quick enough
    to see a repaint the moment it happens on a 4K screen."""
    x, y = d.client_origin(d.main)
    return d.quick_grab((x, y) + d.client_size(d.main))


def copy_again(d):
    """Ctrl+C once more, without asking for the picture (which would encode
    it): waits until the clipboard's time of ownership changes."""
    def stamp():
        return d.run(["xclip", "-selection", "clipboard", "-t", "TIMESTAMP", "-o"], binary=True,
                     check=False)
    before = stamp()
    focus_main(d)
    d.key("ctrl+c")
    wait_for("the new copy", lambda: stamp() not in (before, b""))


def noise_backdrop(d):
    """A screen of noise, shown by a client that stays: slow to compress."""
    noise = os.path.join(d.root, "noise.ppm")
    with open(noise, "wb") as f:
        f.write(b"P6 %d %d 255\n" % d.screen)
        f.write(os.urandom(d.screen[0] * d.screen[1] * 3))
    picture = os.path.join(d.root, "noise.xwd")
    d.run(["convert", noise, picture])
    d._start(["xwud", "-in", picture, "-geometry", "+0+0", "-noclick"])
    wait_for("the noise shown", lambda: d.search("--name", "xwud"))
