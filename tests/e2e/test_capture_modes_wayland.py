# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end tests of kapto's capture modes from the command line on a
private headless sway desktop (wayland_session.py) with two outputs.

One session: the outputs first at the same scale (also the window's Get
All Screens, from the tray's pop-up), then the second at scale 2. Pictures
are compared with grim's, output by output.
"""

import os
import subprocess

import pytest

from waiting import check, wait_for
from wayland_session import OUTPUT, SIZE, make_pattern

pytestmark = [pytest.mark.wayland, pytest.mark.time_limit(300)]

SECOND = "HEADLESS-2"
SECOND_SIZE = (640, 480)  # logical pixels


class Run:
    def __init__(self, session, kapto):
        self.s = session
        self.kapto = kapto

    def __call__(self, *args):
        """(status, stdout bytes, stderr text) of kapto with `args`."""
        result = subprocess.run([self.kapto] + list(args), env=self.s.env, capture_output=True,
                                timeout=120)
        return result.returncode, result.stdout, result.stderr.decode(errors="replace")

    def picture(self, *args):
        """The PNG kapto writes to standard output for `args`."""
        status, out, err = self(*args, "--output", "-")
        check(status == 0 and err == "", "kapto %s: %d %r" % (" ".join(args), status, err))
        return self.s.write("kapto-%d.png" % len(os.listdir(self.s.root)), out)


def second_output(s, scale):
    """The second output beside the first, showing a picture of its own."""
    pattern = os.path.join(s.root, "second-%s.png" % scale)
    make_pattern(pattern, (SECOND_SIZE[0] * scale, SECOND_SIZE[1] * scale))
    subprocess.run(["convert", pattern, "-negate", pattern], check=True)
    os.chmod(pattern, 0o644)
    s.command("output %s mode %dx%d position %d 0 scale %d bg %s center #000000"
              % (SECOND, SECOND_SIZE[0] * scale, SECOND_SIZE[1] * scale, SIZE[0], scale,
                 pattern))
    wait_for("the second output's picture",
             lambda: s.same_image(s.grim_output(SECOND), pattern))


def grim_output(s, name):
    path = os.path.join(s.root, "grim-%s-%d.png" % (name, len(os.listdir(s.root))))
    s.run(["grim", "-o", name, path])
    return path


def same_scale(s, run):
    """Both outputs at scale 1: every mode against grim."""
    status, out, err = run("--list-screens")
    check(out.decode().splitlines() ==
          ["%s %dx%d+0+0 scale 1 primary" % ((OUTPUT,) + SIZE),
           "%s %dx%d+%d+0 scale 1" % ((SECOND,) + SECOND_SIZE + (SIZE[0],))],
          "--list-screens: %r %r" % (out, err))
    first, second = grim_output(s, OUTPUT), grim_output(s, SECOND)
    check(s.same_image(run.picture("--desktop"), first), "--desktop is not the first output")
    for name, grim in ((OUTPUT, first), (SECOND, second)):
        check(s.same_image(run.picture("--screen", name), grim), "--screen %s differs" % name)
    layout = s.grim()  # the whole layout at one scale: the outputs side by side
    check(s.same_image(run.picture("--all-screens"), layout), "--all-screens differs")
    region = (SIZE[0] - 37, 101, 90, 45)  # across both outputs
    picture = run.picture("--region", "%d,%d,%dx%d" % region)
    check(s.pixels(picture) == s.pixels(layout, region), "--region across the outputs differs")

    status, out, err = run("--window", "--output", "-")
    check((status, out, err) ==
          (1, b"", "kapto: Cannot capture the window: no window is in front.\n"),
          "--window with no window: %d %r" % (status, err))

    # The window's All Screens, from the tray's pop-up.
    window = s.start([run.kapto])
    s.wait_for_view(pid=window.pid, title="Kapto")
    s.tray_menu("Get All Screens")
    s.wait_gone(pid=window.pid)
    s.wait_for_view(pid=window.pid, title="Kapto")
    s.command("[pid=%d] focus" % window.pid)
    s.keys("-M", "ctrl", "c", "-m", "ctrl")
    copied = wait_for("the picture on the clipboard", lambda: s.wl_paste())
    window.terminate()
    window.wait(10)
    check(s.same_image(s.write("window-all-screens.png", copied), layout),
          "Get All Screens differs from the screens")


def mixed_scales(s, run):
    """The second output at scale 2: all screens composed at scale 2, the
    first output's pixels doubled, the second's as they are."""
    status, out, err = run("--list-screens")
    check(out.decode().splitlines()[1] ==
          "%s %dx%d+%d+0 scale 2" % (SECOND, SECOND_SIZE[0] * 2, SECOND_SIZE[1] * 2, SIZE[0] * 2),
          "--list-screens: %r" % out)
    first, second = grim_output(s, OUTPUT), grim_output(s, SECOND)
    check(s.same_image(run.picture("--screen", SECOND), second), "--screen at scale 2 differs")
    whole = run.picture("--all-screens")
    w2, h2 = SECOND_SIZE[0] * 2, SECOND_SIZE[1] * 2
    check(s.image_size(whole) == (SIZE[0] * 2 + w2, SIZE[1] * 2),
          "--all-screens is %s" % (s.image_size(whole),))
    doubled = s.write("doubled.rgb", s.run(["convert", first, "-sample", "200%", "-depth", "8",
                                            "rgb:-"], binary=True))
    with open(doubled, "rb") as f:
        check(s.pixels(whole, (0, 0, SIZE[0] * 2, SIZE[1] * 2)) == f.read(),
              "the scale-1 output is not its pixels doubled")
    check(s.pixels(whole, (SIZE[0] * 2, 0, w2, h2)) == s.pixels(second),
          "the scale-2 output is not its own pixels")
    below = s.pixels(whole, (SIZE[0] * 2, h2, w2, SIZE[1] * 2 - h2))
    check(below == bytes(len(below)), "below the smaller output is not black")


def test_capture_modes(sway, kapto):
    s = sway()
    s.grim_output = lambda name: grim_output(s, name)
    s.command("create_output")
    second_output(s, 1)
    run = Run(s, kapto)
    same_scale(s, run)
    second_output(s, 2)
    mixed_scales(s, run)
