#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end tests of the window placement read from kapto.conf: what a
damaged settings file does on X11 (Xvfb with openbox), and the size kept
between runs on KWin and GNOME (where, as on every Wayland desktop, only
the size is stored). Run with the system's python3 (their desktops need
python3-gi).

    placement_e2e.py --kapto PATH TEST

A stored placement is a request: the window opens whole on the screen, at
most the screen's size, and what is stored at exit is what the window was.
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import SCREEN, Desktop, Failure, wait_for  # noqa: E402

FORM = (369, 123, 483, 340)
INT_MAX = "2147483647"

# Stored values, and the outer bounds (left, top, width, height) the window
# must open at, or None where only "whole on the screen" is known (the
# smallest size the window takes is Qt's).
DAMAGED = [
    ("largest size an int holds",
     dict(Top="20", Left="10", Height=INT_MAX, Width=INT_MAX), (0, 0) + SCREEN),
    ("a size far beyond the screen",
     dict(Top="20", Left="10", Height="100000", Width="100000"), (0, 0) + SCREEN),
    ("far off the top left",
     dict(Top="-100000", Left="-100000", Height="300", Width="450"), (0, 0, 450, 300)),
    ("off the bottom right",
     dict(Top="3000", Left="5000", Height="300", Width="450"),
     (SCREEN[0] - 450, SCREEN[1] - 300, 450, 300)),
    ("partly off the left edge",
     dict(Top="100", Left="-40", Height="300", Width="450"), (0, 100, 450, 300)),
    ("every value garbage",
     dict(Top="abc", Left="12.5", Height="", Width="0x200"), FORM),
    ("one value garbage, the others kept",
     dict(Top="200", Left="left", Height="300", Width="450"), (FORM[0], 200, 450, 300)),
    ("no size at all", dict(Top="50", Left="60", Height="0", Width="-5"), None),
]


def check(condition, message):
    if not condition:
        raise Failure(message)


def whole_on_screen(bounds):
    x, y, w, h = bounds
    return w > 0 and h > 0 and x >= 0 and y >= 0 and x + w <= SCREEN[0] and y + h <= SCREEN[1]


def stored_bounds(d):
    """The stored outer bounds as integers, or None when one is not."""
    stored = d.stored_placement()
    try:
        return tuple(int(stored[k]) for k in ("Left", "Top", "Width", "Height"))
    except (KeyError, ValueError):
        return None


def test_damaged_settings(d):
    """Each damaged settings file: the window opens whole on the screen (at
    the expected bounds where they are known), Exit ends kapto at once,
    and what is stored then is where the window was."""
    failures = []
    for name, values, expected in DAMAGED:
        d.store_placement(**values)
        d.start_kapto()
        want = (lambda b: b == expected) if expected else whole_on_screen
        try:
            wait_for("the window placed", lambda: want(d.outer(d.main)), timeout=10)
        except Failure:
            failures.append("%s: opened at %s" % (name, d.outer(d.main)))
        shown = d.outer(d.main)
        d.xdotool("windowactivate", "--sync", d.main)
        d.menu_key("alt+f")
        d.key("x")
        try:
            d.wait_exit(timeout=15)
        except Failure:
            d.kapto.kill()
            d.kapto.wait()
            failures.append("%s: Exit did not end kapto" % name)
            continue
        stored = stored_bounds(d)
        if stored != shown or not whole_on_screen(stored or (0, 0, 0, 0)):
            failures.append("%s: stored %r for a window at %s" % (name, d.stored_placement(),
                                                                 shown))
    check(not failures, "\n".join(failures))


def kwin_script(d, name, body):
    """Runs a KWin script (JavaScript) once."""
    script = os.path.join(d.root, name + ".js")
    with open(script, "w") as f:
        f.write(body)
    call = ["gdbus", "call", "--session", "--dest", "org.kde.KWin", "--object-path",
            "/Scripting", "--method"]
    d.run(call + ["org.kde.kwin.Scripting.loadScript", script, name])
    d.run(call + ["org.kde.kwin.Scripting.start"])
    d.run(call + ["org.kde.kwin.Scripting.unloadScript", name])


def test_size_kept_on_kwin(kapto):
    """Resized on KWin and closed, kapto stores only its size (a settings
    file of its own from the first start on), and comes back at it."""
    from kde_desktop import KdeDesktop
    with KdeDesktop() as d:
        settings = os.path.join(d.env["XDG_CONFIG_HOME"], "Varnel", "kapto.conf")

        def frame_size():
            active = d.active_window()
            return active[3:] if active and active[0] == "Kapto" else None

        def close(process):
            kwin_script(d, "close%d" % process.pid, "workspace.activeClient.closeWindow();\n")
            check(process.wait(15) == 0, "kapto ended badly")
            return dict(line.split("=", 1) for line in open(settings).read().split()
                        if "=" in line)

        check(not os.path.exists(settings), "a settings file before the first start")
        first = d.start([kapto], "Kapto")
        kwin_script(d, "resize", "var c = workspace.activeClient;\n"
                    "c.frameGeometry = {x: c.frameGeometry.x, y: c.frameGeometry.y, "
                    "width: 700, height: 520};\n")
        wait_for("the new size", lambda: frame_size() == (700, 520))
        stored = close(first)
        check(sorted(stored) == ["Height", "Width"], "first exit stored %r" % stored)
        second = d.start([kapto], "Kapto")
        try:
            wait_for("the size kept", lambda: frame_size() == (700, 520), timeout=10)
        except Failure:
            raise Failure("reopened at %s after storing %r" % (frame_size(), stored))
        again = close(second)
        check(again == stored, "second exit stored %r, first %r" % (again, stored))


def test_size_kept_on_gnome(kapto):
    """Resized on GNOME with the keyboard (mutter's Alt+F8) and closed from
    its menu, kapto stores a size; started again and closed, it stores the
    same size: it came back at it."""
    from gnome_desktop import GnomeDesktop
    with GnomeDesktop(permission="yes") as d:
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


TESTS = {name[len("test_"):]: f for name, f in globals().items() if name.startswith("test_")}
# The tests that start a desktop of their own; the others get Xvfb with openbox.
OWN_DESKTOP = {"size_kept_on_kwin", "size_kept_on_gnome"}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--kapto", required=True)
    parser.add_argument("test", choices=sorted(TESTS))
    args = parser.parse_args()
    if args.test in OWN_DESKTOP:
        TESTS[args.test](args.kapto)
    else:
        with Desktop(args.kapto) as d:
            try:
                TESTS[args.test](d)
            except Failure:
                d.screenshot(os.path.join(os.getcwd(), "placement-e2e-%s-failure.png"
                                          % args.test))
                sys.stderr.write(d.logs())
                raise
    print("passed:", args.test)


if __name__ == "__main__":
    main()
