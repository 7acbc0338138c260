# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end tests of kapto on a private headless GNOME Shell (see
gnome_desktop.py): the capture through the desktop portal, `kapto
--region`, and the size kept between runs.

KAPTO_PORTAL_TIMEOUT_MS shortens kapto's wait for the portal's answer in
the test that leaves GNOME's permission dialog unanswered.
"""

import os
import signal
import subprocess
import time

import pytest

from gnome_desktop import FOCUSED_APP_MENU, SCREEN, Failure, wait_for
from region import Command, GnomeDesk
from waiting import check

pytestmark = [pytest.mark.wayland, pytest.mark.gnome]

NO_ANSWER_MS = 3000


def capture_desktop(d):
    """Capture > DeskTop from the keyboard (the Capture menu is right of Edit)."""
    d.key("Alt_L+e", "Right", "Return")


def copied_picture(d):
    """Waits for the picture back in kapto's window, then copies it."""
    def copied():
        d.key("Control_L+c")
        return "image/png" in d.clipboard_types()
    wait_for("the picture on the clipboard", copied, timeout=30, interval=0.5)
    path = os.path.join(d.root, "copied.png")
    with open(path, "wb") as f:
        f.write(d.clipboard("image/png"))
    return path


def error_report(d):
    """The message of kapto's error report (which kapto also writes to its
    standard error); the box is then closed."""
    def shown():
        with open(os.path.join(d.root, "kapto.log"), errors="replace") as f:
            return ("\n" + f.read()).split("\nkapto: ")[1:]
    message = wait_for("kapto's error report", shown, timeout=30)[0]
    d.key("Return")
    return message


def test_desktop_capture_equals_the_screen(gnome, kapto):
    d = gnome(permission="yes")
    d.start_tray_watcher()
    d.key("Shift_L")  # the virtual keyboard's indicator joins the top bar
    before = d.steady_screen(os.path.join(d.root, "before.png"))
    d.start_kapto(kapto)
    capture_desktop(d)
    copied = copied_picture(d)
    d.kapto.terminate()
    d.kapto.wait(10)
    after = d.steady_screen(os.path.join(d.root, "after.png"))
    # The clock in the top bar may turn a minute meanwhile; the focused
    # program's menu in it may name none (see FOCUSED_APP_MENU).
    if not (d.same_pictures(copied, before, FOCUSED_APP_MENU)
            or d.same_pictures(copied, after, FOCUSED_APP_MENU)):
        folder = d.keep_differing("desktop_capture", copied, {
            "before": before, "after": after,
            "with-kapto": os.path.join(d.root, "with-kapto.png")})
        raise Failure("the capture is not the screen without kapto's window "
                      "(pictures and their differences in %s)" % folder)
    check(not d.portal_files_left(), "the portal's file was left: %s" % d.portal_files_left())


def refused_or_unanswered(gnome, kapto, permission, expected, **env):
    d = gnome(permission=permission)
    d.start_tray_watcher()
    d.start_kapto(kapto, **env)
    capture_desktop(d)
    message = error_report(d)
    check(expected in message, "the error report says %r" % message)
    d.key("Control_L+c")
    check("image/png" not in d.clipboard_types(), "kapto holds a picture after the failure")
    check(not d.portal_files_left(), "the portal's file was left: %s" % d.portal_files_left())


def test_refused_permission_is_reported(gnome, kapto):
    refused_or_unanswered(gnome, kapto, "no", "The desktop refused the screenshot. To allow Kapto")


def test_unanswered_permission_dialog_is_reported(gnome, kapto):
    refused_or_unanswered(gnome, kapto, None, "The desktop did not answer the screenshot request "
                          "within 3 seconds.", KAPTO_PORTAL_TIMEOUT_MS=str(NO_ANSWER_MS))


def test_copy_outlives_the_window(gnome, kapto):
    """Capture, Ctrl+C, File > Exit: the window goes, the picture stays
    pasteable as it was copied, and kapto's process ends once another
    program copies."""
    d = gnome(permission="yes")
    d.start_kapto(kapto)
    capture_desktop(d)
    copied = copied_picture(d)
    d.key("Alt_L+f", "Up", "Return")  # File > Exit, the menu's last item
    # The screen below the top bar (whose clock may turn) as before kapto.
    below_top_bar = (0, 0, SCREEN[0], 32)
    wait_for("kapto's window gone", lambda: d.same_pictures(
        d.screenshot(os.path.join(d.root, "closed.png")),
        os.path.join(d.root, "before-kapto.png"), below_top_bar), timeout=30)
    after = os.path.join(d.root, "after.png")
    with open(after, "wb") as f:
        f.write(d.clipboard("image/png"))
    check(d.same_pictures(copied, after), "the picture pasted after exit is not the copied one")
    d._start(["wl-copy", "--foreground", "another program's text"])
    try:
        d.kapto.wait(15)
    except subprocess.TimeoutExpired:
        raise Failure("kapto still runs after another program copied")


def test_command_cannot_put_a_capture_on_the_clipboard(gnome, kapto):
    """GNOME Shell offers no data-control and gives its clipboard only with
    the serial of the user's input, which a command has not: kapto
    --clipboard says so, with the status of a picture not delivered."""
    d = gnome(permission="yes")
    command = subprocess.run([kapto, "--desktop", "--clipboard"], env=d.env,
                             capture_output=True, timeout=120)
    check(command.returncode == 4 and b"--output - | wl-copy" in command.stderr,
          "the command said %r with status %d" % (command.stderr, command.returncode))
def screen_without_top_bar(d, name):
    """A screenshot, its top bar (whose clock may turn) blacked out."""
    path = d.screenshot(os.path.join(d.root, name + ".png"))
    subprocess.run(["convert", path, "-fill", "black", "-draw",
                    "rectangle 0,0 %d,31" % (SCREEN[0] - 1), path], check=True)
    return path


def test_one_kapto_per_desktop(gnome, kapto):
    """A second start brings the minimised first window back as it was,
    with the focus (the screen as with the first window alone), and ends
    with status 0. A killed Kapto's lock and socket hold up neither the
    next start nor the one after it, which again only shows the window."""
    d = gnome()
    without = screen_without_top_bar(d, "without")

    def second_start_shows(instance):
        shown = wait_for("the window drawn", lambda: (lambda a, b: d.same_pictures(a, b) and a)(
            screen_without_top_bar(d, "shown"), screen_without_top_bar(d, "shown-again")))
        d.key("Super_L+h")  # GNOME's Hide Window (minimise)
        wait_for("kapto's window minimised", lambda: d.same_pictures(
            screen_without_top_bar(d, "hidden"), without))
        again = d._start([kapto])
        try:
            again.wait(30)
        except subprocess.TimeoutExpired:
            raise Failure("the second start did not end")
        check(again.returncode == 0, "the second start ended with status %s"
              % again.returncode)
        wait_for("the first window back as it was", lambda: d.same_pictures(
            screen_without_top_bar(d, "back"), shown))
        check(instance.poll() is None, "the first kapto ended")

    first = d.start_kapto(kapto)
    second_start_shows(first)
    first.send_signal(signal.SIGKILL)
    first.wait()
    wait_for("the killed window gone", lambda: d.same_pictures(
        screen_without_top_bar(d, "killed"), without))
    left = sorted(os.listdir(d.env["XDG_RUNTIME_DIR"]))
    check(any(n.startswith("kapto-") and n.endswith(".lock") for n in left)
          and any(n.startswith("kapto-") and n.endswith(".socket") for n in left),
          "a killed Kapto left no lock and socket to test with: %r" % left)
    started = time.monotonic()
    process = d.kapto = d._start([kapto], log=os.path.join(d.root, "kapto-again.log"))
    wait_for("the new window", lambda: process.poll() is None and not d.same_pictures(
        screen_without_top_bar(d, "new"), without))
    # A start waits up to 10 s for a live first instance's answer: after
    # a killed one it must not wait at all.
    waited = time.monotonic() - started
    check(waited < 8, "the start after a killed Kapto took %.1f s" % waited)
    # The new first instance listens where the killed one did.
    second_start_shows(process)


def test_region_command(gnome, kapto, tmp_path):
    """`kapto --region` below GNOME's top bar, whose clock may turn
    meanwhile: a drag and Return give the screen's pixels, Escape gives
    status 3 (region.py)."""
    desk = GnomeDesk(gnome, tmp_path)
    c = Command(desk, kapto)
    c.drag_and_return((97, 101), (431, 333))
    c.escape()


def test_size_kept_across_restarts(gnome, kapto):
    """Resized on GNOME with the keyboard (mutter's Alt+F8) and closed from
    its menu, kapto stores a size; started again and closed, it stores the
    same size: it came back at it."""
    d = gnome(permission="yes")
    settings = os.path.join(d.env["XDG_CONFIG_HOME"], "Varnel", "kapto.conf")

    def run(resize):
        d.start_kapto(kapto)
        if resize:
            d.key("Alt_L+F8", *(["Right"] * 12 + ["Down"] * 8), "Return")
        d.key("Alt_L+f", "x")
        check(d.kapto.wait(15) == 0, "kapto ended badly")
        return dict(line.split("=", 1) for line in open(settings).read().split()
                    if "=" in line)

    check(not os.path.exists(settings), "a settings file before the first start")
    first = run(resize=True)
    check(sorted(first) == ["Height", "Width"] and (first["Width"], first["Height"])
          != ("483", "340"), "first exit stored %r" % first)
    again = run(resize=False)
    check(again == first, "second exit stored %r, first %r" % (again, first))
