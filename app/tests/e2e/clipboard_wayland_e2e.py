#!/usr/bin/python3
"""End-to-end tests of the copied picture after Kapto's window has closed,
on a private headless sway desktop (see wayland_session.py).

    clipboard_wayland_e2e.py --kapto PATH --plain-window PATH TEST
"""

import argparse
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kapto_wayland_e2e import FLOAT_KAPTO, Run, check  # noqa: E402
from wayland_session import OUTPUT, Failure, WaylandSession, wait_for  # noqa: E402


def ended(process, timeout=10):
    try:
        process.wait(timeout)
        return True
    except Exception:
        return False


def test_outlives_the_window(r):
    """A second start shows the first window. Closing the window leaves no
    window and no tray item, and the process serves exactly the copied
    picture until another program copies. A new start meanwhile takes the
    picture over at the user's first key in its window (it cannot own the
    clipboard before), and the serving one ends; until then the picture
    stays where it is. A command cannot put a capture on the clipboard
    here, and says so."""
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
    binary = os.path.realpath(r.args.kapto)
    runtime = ("XDG_RUNTIME_DIR=%s" % r.s.env["XDG_RUNTIME_DIR"]).encode()
    pids = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            if os.path.realpath("/proc/%s/exe" % pid) != binary:
                continue
            with open("/proc/%s/environ" % pid, "rb") as f:
                if runtime in f.read().split(b"\0"):
                    pids.append(int(pid))
        except OSError:
            pass
    return pids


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


def test_command_line_capture_to_the_clipboard(r):
    """kapto --desktop --clipboard (and the other modes) returns at once with
    status 0; the clipboard then holds exactly the screen's pixels, as PNG,
    as BMP and with Kapto's marker, served from the background (also after a
    paste whose reader left early) until another program copies; the
    serving process then ends. It ends too when the session ends."""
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


TESTS = {name[len("test_"):]: f for name, f in globals().items() if name.startswith("test_")}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--kapto", required=True)
    parser.add_argument("--plain-window", required=True)
    parser.add_argument("test", choices=sorted(TESTS))
    args = parser.parse_args()
    with WaylandSession(sway_config=FLOAT_KAPTO) as s:
        try:
            TESTS[args.test](Run(args, s))
        except Failure:
            s.grim(os.path.join(os.getcwd(), "clipboard-wayland-%s-failure.png" % args.test))
            sys.stderr.write(s.logs())
            raise
    print("passed:", args.test)


if __name__ == "__main__":
    main()
