#!/usr/bin/python3
"""End-to-end tests of kapto's capture through the desktop portal, on a
private headless GNOME Shell (see gnome_desktop.py).

    gnome_e2e.py --kapto PATH TEST

KAPTO_PORTAL_TIMEOUT_MS shortens kapto's wait for the portal's answer in
the test that leaves GNOME's permission dialog unanswered.
"""

import argparse
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gnome_desktop import FOCUSED_APP_MENU, SCREEN, Failure, GnomeDesktop, wait_for  # noqa: E402,E501

NO_ANSWER_MS = 3000


def check(condition, message):
    if not condition:
        raise Failure(message)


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


def test_desktop_capture_equals_the_screen(kapto):
    with GnomeDesktop(permission="yes") as d:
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


def refused_or_unanswered(kapto, permission, expected, **env):
    with GnomeDesktop(permission=permission) as d:
        d.start_tray_watcher()
        d.start_kapto(kapto, **env)
        capture_desktop(d)
        message = error_report(d)
        check(expected in message, "the error report says %r" % message)
        d.key("Control_L+c")
        check("image/png" not in d.clipboard_types(), "kapto holds a picture after the failure")
        check(not d.portal_files_left(), "the portal's file was left: %s" % d.portal_files_left())


def test_refused_permission_is_reported(kapto):
    refused_or_unanswered(kapto, "no", "The desktop refused the screenshot. To allow Kapto")


def test_unanswered_permission_dialog_is_reported(kapto):
    refused_or_unanswered(kapto, None, "The desktop did not answer the screenshot request "
                          "within 3 seconds.", KAPTO_PORTAL_TIMEOUT_MS=str(NO_ANSWER_MS))


def test_copy_outlives_the_window(kapto):
    """Capture, Ctrl+C, File > Exit: the window goes, the picture stays
    pasteable as it was copied, and kapto's process ends once another
    program copies."""
    with GnomeDesktop(permission="yes") as d:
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


def test_command_cannot_put_a_capture_on_the_clipboard(kapto):
    """GNOME Shell offers no data-control and gives its clipboard only with
    the serial of the user's input, which a command has not: kapto
    --clipboard says so, with the status of a picture not delivered."""
    with GnomeDesktop(permission="yes") as d:
        command = subprocess.run([kapto, "--desktop", "--clipboard"], env=d.env,
                                 capture_output=True, timeout=120)
        check(command.returncode == 4 and b"--output - | wl-copy" in command.stderr,
              "the command said %r with status %d" % (command.stderr, command.returncode))


TESTS = {name[len("test_"):]: f for name, f in globals().items() if name.startswith("test_")}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--kapto", required=True)
    parser.add_argument("test", choices=sorted(TESTS))
    args = parser.parse_args()
    TESTS[args.test](os.path.abspath(args.kapto))
    print("passed", args.test)


if __name__ == "__main__":
    main()
