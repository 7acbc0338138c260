# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end tests of kapto's window capture through the desktop portal's
own picker, and of what kapto says when the portal fails it, on a private
headless GNOME Shell (see gnome_desktop.py). The cases share one desktop,
in turn, each starting once kapto is back from the one before:

- a window taken "with the window border" is the window, not its shadow;
- Cancel in the picker brings kapto back without an error report, and
  ends `kapto --window` from the command line with status 3;
- the message of a refused permission can be selected and copied;
- a portal that leaves the bus while its picker is open is said at once.

The picker is clicked through mutter's virtual pointer at the places its
dialogs take on a 1024x768 screen.
"""

import os
import subprocess
import time

import pytest

from gnome_desktop import Failure, wait_for
from waiting import check

pytestmark = [pytest.mark.wayland, pytest.mark.gnome, pytest.mark.time_limit(300)]

TARGET_COLOUR = (0x30, 0x70, 0xb0)
TARGET_SIZE = (300, 200)  # its content, under its header bar
# The picker, and the dialog that then asks to share the picture.
GRAB_SCREEN = (316, 309)
GRAB_WINDOW = (316, 347)
WITH_BORDER = (316, 543)
TAKE = (671, 222)
CANCEL = (312, 222)
SHARE = (715, 222)
PICKER_BODY, PICKER_WHITE = (740, 590), (250, 250, 250)

# A GTK window drawing its own frame and shadow (client-side decorations),
# whose content is one colour.
TARGET_WINDOW = """
import gi
gi.require_version("Gtk", "3.0")
gi.require_version("Gdk", "3.0")
from gi.repository import Gdk, Gtk

window = Gtk.Window(title="Target")
window.set_titlebar(Gtk.HeaderBar(title="Target", show_close_button=True))
content = Gtk.Box(name="content")
content.set_size_request(%d, %d)
window.add(content)
css = Gtk.CssProvider()
css.load_from_data(b"#content { background-color: #%02x%02x%02x; }")
Gtk.StyleContext.add_provider_for_screen(Gdk.Screen.get_default(), css, 600)
window.connect("destroy", Gtk.main_quit)
window.show_all()
Gtk.main()
""" % (TARGET_SIZE + TARGET_COLOUR)


class Picker:
    def __init__(self, d, binary):
        self.d = d
        self.binary = binary  # kapto, for a run of its own from the command line
        self.reports = 0  # error reports kapto wrote so far

    def click_until(self, place, what, done):
        """Clicks at `place` until done(screenshot) holds: a dialog just
        shown may not take the first click yet."""
        def clicked():
            self.d.pointer_click(*place)
            try:
                return wait_for(what, lambda: done(self.d.screenshot(
                    os.path.join(self.d.root, "clicked.png"))), timeout=3, interval=0.2)
            except Failure:
                return False
        wait_for(what, clicked, timeout=40, interval=0)

    def error_reports(self):
        with open(os.path.join(self.d.root, "kapto.log"), errors="replace") as f:
            return ("\n" + f.read()).split("\nkapto: ")[1:]

    def new_report(self):
        """The message of an error report shown since the last one read."""
        reports = self.error_reports()
        if len(reports) > self.reports:
            self.reports += 1
            return reports[self.reports - 1]
        return None

    def open_picker(self):
        """Capture > Window from kapto's keyboard; returns once the picker
        is on the screen."""
        # On a loaded machine the compositor now and then drops the first
        # key, and the rest opens another of kapto's menus' commands (its
        # print dialog): close whatever opened and choose again.
        for attempt in range(3):
            self.d.key("Alt_L+e", "Right", "Down", "Return")
            try:
                wait_for("the portal's picker", lambda: picker_shown(self.d.screenshot(
                    os.path.join(self.d.root, "picker.png"))), timeout=30)
                break
            except Failure:
                if attempt == 2:
                    raise
                self.d.key("Escape")
        self.d.steady_screen(os.path.join(self.d.root, "picker.png"))

    def copied_picture(self):
        """Waits for kapto back (Ctrl+C in its window puts its picture on
        the clipboard), stopping at an error report; returns the picture."""
        self.d.run(["wl-copy", "--clear"], check=False)

        def copied():
            report = self.new_report()
            check(report is None, "kapto showed an error report: %r" % report)
            self.d.key("Control_L+c")
            return "image/png" in self.d.clipboard_types()
        wait_for("kapto's picture on the clipboard", copied, timeout=30, interval=0.5)
        path = os.path.join(self.d.root, "copied-%d.png" % time.monotonic_ns())
        with open(path, "wb") as f:
            f.write(self.d.clipboard("image/png"))
        return path


def rgb_rows(path):
    """(width, height, rows of (r, g, b) tuples) of a picture."""
    size = subprocess.run(["identify", "-format", "%w %h", path], capture_output=True,
                          text=True, check=True).stdout.split()
    w, h = int(size[0]), int(size[1])
    data = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], capture_output=True,
                          check=True).stdout
    return w, h, [[tuple(data[(y * w + x) * 3:(y * w + x) * 3 + 3]) for x in range(w)]
                  for y in range(h)]


def pixel(path, x, y):
    out = subprocess.run(["convert", path, "-format", "%[fx:int(255*r)] %[fx:int(255*g)] "
                          "%[fx:int(255*b)]", "-crop", "1x1+%d+%d" % (x, y), "info:"],
                         capture_output=True, text=True, check=True).stdout
    return tuple(int(v) for v in out.split())


def blue(rgb):
    return rgb[2] > 200 > rgb[0] + 50


def red_centre(screen):
    """The centre of the red pixels on the screen (an error icon's), or None."""
    w, h, rows = rgb_rows(screen)
    red = [(x, y) for y, row in enumerate(rows) for x, (r, g, b) in enumerate(row)
           if r > 180 and g < 60 and b < 60]
    if not red:
        return None
    return sum(x for x, _ in red) // len(red), sum(y for _, y in red) // len(red)


def picker_shown(screen):
    """Its body, and its Take Screenshot button (pale while it lacks the
    focus)."""
    take = pixel(screen, *TAKE)
    return pixel(screen, *PICKER_BODY) == PICKER_WHITE and take[2] > take[0] + 50


def share_dialog_shown(screen):
    options = pixel(screen, SHARE[0] - 115, SHARE[1])
    return blue(pixel(screen, *SHARE)) and options[0] == options[1] == options[2]


def window_without_its_shadow(p):
    """Window capture, "Include the window border": the picture is the
    target's frame, header bar and content, without the translucent
    shadow around it (which came out as black margins)."""
    p.open_picker()
    # A chosen radio button or check box is filled with blue (hovered, it
    # only gets a blue ring).
    p.click_until(GRAB_WINDOW, "the current window chosen", lambda shot: blue(pixel(
        shot, GRAB_WINDOW[0] - 5, GRAB_WINDOW[1] - 2)) and not blue(pixel(
        shot, GRAB_SCREEN[0] - 5, GRAB_SCREEN[1] - 2)))
    p.click_until(WITH_BORDER, "the window border chosen", lambda shot: blue(pixel(
        shot, WITH_BORDER[0] - 5, WITH_BORDER[1] - 2)))
    # The share dialog's Share button is blue where the picker's Take
    # Screenshot button was not.
    p.click_until(TAKE, "the share dialog", share_dialog_shown)
    p.click_until(SHARE, "the share dialog gone", lambda shot: not share_dialog_shown(shot))
    w, h, rows = rgb_rows(p.copied_picture())
    cw, ch = TARGET_SIZE
    check(w == cw, "the picture is %d pixels wide, the window %d" % (w, cw))
    content = [row for row in rows if all(px == TARGET_COLOUR for px in row)]
    check(len(content) == ch and rows[-ch:] == content,
          "the picture does not end in the window's %d rows of content (%d rows of %d are)"
          % (ch, len(content), h))
    header = rows[:h - ch]
    check(header and all(px != (0, 0, 0) for px in header[0][w // 4:3 * w // 4]),
          "the picture's top is not the header bar")


def cancel_is_quiet(p):
    """Cancel in the picker: kapto comes back with the picture it had and
    no error report (a status-bar line says it)."""
    before = p.copied_picture()
    p.open_picker()
    p.click_until(CANCEL, "the picker gone", lambda shot: pixel(shot, *PICKER_BODY) != PICKER_WHITE)
    after = p.copied_picture()
    check(p.d.same_pictures(before, after), "the picture changed")
    check(p.new_report() is None, "an error report followed the cancel")


def command_line_cancel_ends_with_3(p):
    """`kapto --window --output FILE` and Cancel in the picker: status 3
    (cancelled by the user), one line on standard error, no file."""
    out = os.path.join(p.d.root, "cancelled.png")
    run = subprocess.Popen([p.binary, "--window", "--output", out], env=p.d.env,
                           stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    try:
        wait_for("the portal's picker", lambda: run.poll() is not None or picker_shown(
            p.d.screenshot(os.path.join(p.d.root, "picker.png"))), timeout=30)
        check(run.poll() is None, "kapto ended before the picker was shown")
        p.d.steady_screen(os.path.join(p.d.root, "picker.png"))
        p.click_until(CANCEL, "the picker gone",
                      lambda shot: pixel(shot, *PICKER_BODY) != PICKER_WHITE)
        stdout, stderr = run.communicate(timeout=60)
    except BaseException:
        run.kill()
        run.communicate()
        raise
    err = stderr.decode(errors="replace")
    check(run.returncode == 3, "status %d, not 3: %r" % (run.returncode, err))
    check(stdout == b"" and len(err.splitlines()) == 1 and err.endswith("\n"),
          "not one line on standard error: %r %r" % (stdout, err))
    check(not os.path.exists(out), "a cancelled capture wrote %s" % out)


def refusal_can_be_copied(p):
    """The permission refused: the command the error report gives can be
    selected with the mouse, and so copied."""
    p.d.set_permission("no")

    def refused():
        p.d.key("Alt_L+e", "Right", "Return")  # Capture > DeskTop
        try:
            return wait_for("kapto's error report", p.new_report, timeout=8)
        except Failure:
            return None  # the keys went astray: kapto did not start a capture
    message = wait_for("kapto's error report", refused, timeout=40, interval=0)
    command = message.strip().split("\n")[-1].strip()
    check(command.startswith("gdbus call"), "the report ends in %r" % command)
    p.d.run(["wl-copy", "--primary", "--clear"], check=False)
    # A drag over the command, from its first word (on the fourth line,
    # below the error icon's centre) to the end of the text, selects it,
    # which makes it the primary selection.
    icon = wait_for("the report's error icon", lambda: red_centre(p.d.screenshot(
        os.path.join(p.d.root, "report.png"))))

    def drag():
        # Again when nothing is selected: a box just shown may not take the
        # first drag yet.
        p.d.pointer_drag((icon[0] + 44, icon[1] + 25), (icon[0] + 400, icon[1] + 82))
        try:
            return wait_for("a selection", lambda: p.d.run(
                ["wl-paste", "--primary", "--no-newline"], check=False), timeout=3)
        except Failure:
            return None
    selected = wait_for("a selection", drag, timeout=40, interval=0)
    check(selected == command, "selected %r, not the command %r" % (selected, command))
    p.d.key("Escape")


def portal_leaving_is_said(p):
    """The portal stops while its picker is open: kapto stops waiting for
    it at once (its own wait is minutes) and says so."""
    p.open_picker()
    portal = [process for process in p.d.processes
              if process.args[0] == "/usr/libexec/xdg-desktop-portal"][0]
    portal.terminate()
    portal.wait(10)
    message = wait_for("kapto's error report", p.new_report, timeout=20)
    check("portal" in message and "left" in message, "the error report says %r" % message)
    check(p.d.kapto.poll() is None, "kapto ended")


CASES = (window_without_its_shadow, cancel_is_quiet, command_line_cancel_ends_with_3,
         refusal_can_be_copied, portal_leaving_is_said)


def test_window_picker(gnome, kapto):
    """The cases in turn on one desktop, with a window to pick beside
    kapto's. Each case is tried even when one before it failed, so that a
    report names every one that fails."""
    d = gnome(permission="yes")
    empty = d.steady_screen(os.path.join(d.root, "empty.png"))
    target = d._start(["/usr/bin/python3", "-c", TARGET_WINDOW])
    wait_for("the target window", lambda: target.poll() is None and not d.same_pictures(
        empty, d.screenshot(os.path.join(d.root, "target.png"))))
    d.start_kapto(kapto)
    p = Picker(d, kapto)
    failed = []
    for case in CASES:
        try:
            case(p)
            print("passed", case.__name__, flush=True)
        except Failure as failure:
            print("FAILED %s: %s" % (case.__name__, failure), flush=True)
            failed.append(case.__name__)
    check(not failed, "failed: " + ", ".join(failed))

