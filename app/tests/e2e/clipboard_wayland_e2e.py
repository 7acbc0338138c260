#!/usr/bin/python3
"""End-to-end tests of the copied picture after Kapto's window has closed,
on a private headless sway desktop (see wayland_session.py).

    clipboard_wayland_e2e.py --kapto PATH --plain-window PATH TEST
"""

import argparse
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kapto_wayland_e2e import FLOAT_KAPTO, Run, check  # noqa: E402
from wayland_session import Failure, WaylandSession, wait_for  # noqa: E402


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

    # A command cannot own the clipboard here (no input of the user's): it
    # says so, with the status of a picture not delivered.
    command = subprocess.run([r.args.kapto, "--desktop", "--clipboard"], env=r.s.env,
                             capture_output=True, timeout=60)
    check(command.returncode == 4 and b"wl-copy" in command.stderr,
          "the command said %r with status %d" % (command.stderr, command.returncode))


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
