# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end tests of the copied picture after Kapto's window has closed,
of one Kapto per desktop and of a copy made while a selection is shown, on
a private headless KWin without a clipboard manager (see kde_desktop.py).

kde_input (kde_input.c) clicks and types.
"""

import os
import signal
import subprocess
import time

import pytest

from desktop_base import processes_of, where_shown
from kde_desktop import wait_for
from test_kde import DESKTOP_BUTTON, Session, noise
from waiting import check

pytestmark = [pytest.mark.wayland, pytest.mark.kde, pytest.mark.group("clipboard")]


def ended(process, timeout=10):
    try:
        process.wait(timeout)
        return True
    except subprocess.TimeoutExpired:
        return False


def close_active_window(d):
    """Closes KWin's active window as its close button does (a script)."""
    script = os.path.join(d.root, "close.js")
    with open(script, "w") as f:
        f.write("workspace.activeClient.closeWindow();\n")
    call = ["gdbus", "call", "--session", "--dest", "org.kde.KWin", "--object-path",
            "/Scripting", "--method"]
    d.run(call + ["org.kde.kwin.Scripting.loadScript", script, "kapto-close"])
    d.run(call + ["org.kde.kwin.Scripting.start"])


def test_outlives_the_window(kwin, kapto, kde_input, tmp_path):
    """Closing the window: it goes, the process serves exactly the copied
    picture until another program copies, then ends."""
    d = kwin(background=noise(os.path.join(tmp_path, "noise.png")))
    s = Session(d, kapto, kde_input)
    process, window = s.start_kapto()
    s.click(window, DESKTOP_BUTTON)
    copied = s.copied_picture()
    close_active_window(d)  # the window's close, which is Exit
    wait_for("the window gone", lambda: (d.active_window() or ("",))[0] != "Kapto")
    check(process.poll() is None, "kapto ended with its picture on the clipboard")
    after = os.path.join(d.root, "after.png")
    with open(after, "wb") as f:
        f.write(d.clipboard("image/png"))
    check(d.same_pictures(copied, after), "the picture pasted after exit is not the copied one")
    d._start(["wl-copy", "--foreground", "another program's text"])
    check(ended(process), "kapto still runs after another program copied")


def kapto_pids(d, binary):
    """The kapto processes of this desktop, detached ones included."""
    return processes_of(binary, "XDG_RUNTIME_DIR=%s" % d.env["XDG_RUNTIME_DIR"])


def test_command_line_capture_to_the_clipboard(kwin, kapto, tmp_path):
    """kapto --desktop --clipboard returns at once with status 0; the
    clipboard then holds exactly the screen as KWin shows it, with Kapto's
    marker, served from the background until another program copies; the
    serving process then ends."""
    d = kwin(background=noise(os.path.join(tmp_path, "noise.png")))
    d.authorise(kapto)
    screen = d.steady_screen(os.path.join(d.root, "screen.png"))
    start = time.monotonic()
    command = subprocess.run([kapto, "--desktop", "--clipboard"], env=d.env,
                             capture_output=True, timeout=60)
    took = time.monotonic() - start
    check((command.returncode, command.stdout, command.stderr) == (0, b"", b""),
          "status %d, %r %r" % (command.returncode, command.stdout, command.stderr))
    check(took < 30, "--clipboard took %.1f s to return" % took)
    check(len(kapto_pids(d, kapto)) == 1, "no one kapto serves the clipboard")
    types = d.clipboard_types()
    for mime in ("image/png", "image/bmp", "application/x-kapto-picture"):
        check(mime in types, "%s is not offered: %r" % (mime, types))
    pasted = os.path.join(d.root, "pasted.png")
    with open(pasted, "wb") as f:
        f.write(d.clipboard("image/png"))
    check(d.same_pictures(pasted, screen), "the pasted picture is not the screen")
    check(d.clipboard("application/x-kapto-picture") == b"Kapto", "no Kapto marker")
    d._start(["wl-copy", "--foreground", "another program's text"])
    wait_for("no kapto left", lambda: not kapto_pids(d, kapto), timeout=10)
def kapto_windows(d):
    """Whether each of kapto's windows is minimised ("true" or "false")."""
    line = d.evaluate('"[" + states.join(" ") + "]"', setup=(
        'var states = [], list = workspace.clientList();'
        'for (var i = 0; i < list.length; i++)'
        '  if (list[i].caption == "Kapto") states.push(list[i].minimized);'))
    return line.strip("[]").split()


def minimise_active_window(d):
    d.evaluate('"minimised"', setup="workspace.activeClient.minimized = true;")


def test_one_kapto_per_desktop(kwin, kapto, kde_input):
    """A second start brings the minimised first window back, active, and
    ends with status 0. A killed Kapto's lock and socket hold up neither the
    next start nor the one after it, which again only shows the window."""
    d = kwin()
    s = Session(d, kapto, kde_input)

    def second_start_shows(instance):
        minimise_active_window(d)
        wait_for("kapto's window minimised", lambda: kapto_windows(d) == ["true"])
        wait_for("another window active", lambda: (d.active_window() or ("",))[0] != "Kapto")
        again = d._start([kapto])
        check(ended(again, 30), "the second start did not end")
        check(again.returncode == 0, "the second start ended with status %s"
              % again.returncode)
        wait_for("the first window active",
                 lambda: (d.active_window() or ("",))[0] == "Kapto")
        check(kapto_windows(d) == ["false"], "Kapto's windows: %s (minimised)"
              % kapto_windows(d))
        check(instance.poll() is None, "the first kapto ended")

    first, _ = s.start_kapto()
    second_start_shows(first)
    first.send_signal(signal.SIGKILL)
    first.wait()
    wait_for("the killed window gone", lambda: not kapto_windows(d))
    left = sorted(os.listdir(d.env["XDG_RUNTIME_DIR"]))
    check(any(n.startswith("kapto-") and n.endswith(".lock") for n in left)
          and any(n.startswith("kapto-") and n.endswith(".socket") for n in left),
          "a killed Kapto left no lock and socket to test with: %r" % left)
    started = time.monotonic()
    process, _ = s.start_kapto()
    # A start waits up to 10 s for a live first instance's answer: after
    # a killed one it must not wait at all.
    waited = time.monotonic() - started
    check(waited < 8, "the start after a killed Kapto took %.1f s" % waited)
    # The new first instance listens where the killed one did.
    second_start_shows(process)


def picture_origin(d, picture):
    """Where on the screen kapto's active window shows the picture's
    top-left 240x120 pixels one to one, or None."""
    window = d.active_window()
    if not window or window[0] != "Kapto":
        return None
    _, x, y, w, h = window
    screen = d.pixels(d.screenshot(os.path.join(d.root, "shown.png")), (x, y, w, h))
    width, rows = 240, 120
    wanted = d.pixels(picture, (0, 0, width, rows))
    at = where_shown(screen, (w, h), wanted, (width, rows))
    return (x + at[0], y + at[1]) if at else None


def test_copy_without_the_outline(kwin, kapto, kde_input, tmp_path):
    """Copy while a selection is shown: the clipboard gets the picture's own
    pixels; the outline stays on the screen."""
    picture = noise(os.path.join(tmp_path, "noise.png"))
    d = kwin(background=picture)
    s = Session(d, kapto, kde_input)
    _, window = s.start_kapto()
    s.click(window, DESKTOP_BUTTON)
    vx, vy = wait_for("the picture shown one to one",
                      lambda: picture_origin(d, picture))
    s.input("move:%d,%d" % (vx + 40, vy + 30), "down", "move:%d,%d" % (vx + 120, vy + 60),
            "move:%d,%d" % (vx + 200, vy + 90), "up")
    # The outline's top edge on the screen, against the picture's pixels there.
    under = d.pixels(picture, (40, 30, 160, 1))
    edge = lambda: d.pixels(d.screenshot(os.path.join(d.root, "edge.png")),
                            (vx + 40, vy + 30, 160, 1))
    outline = wait_for("the outline shown", lambda: (lambda e: e != under and e)(edge()))
    copied = s.copied_picture()
    check(d.same_pictures(copied, picture), "the copy is not the captured picture")
    check(edge() == outline, "the outline went with the copy")
