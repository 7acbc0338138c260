#!/usr/bin/python3
"""End-to-end test of the copied picture after Kapto's window has closed,
on a private headless KWin without a clipboard manager (see kde_desktop.py).

    clipboard_kde_e2e.py --kapto PATH --input PATH TEST

--input is the fake-input helper (kde_input.c) that clicks and types.
"""

import argparse
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kde_desktop import Failure, KdeDesktop, wait_for  # noqa: E402
from kde_e2e import DESKTOP_BUTTON, Session, check, noise  # noqa: E402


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


def test_outlives_the_window(kapto, tool, root):
    """Closing the window: it goes, the process serves exactly the copied
    picture until another program copies, then ends."""
    with KdeDesktop(background=noise(os.path.join(root, "noise.png"))) as d:
        s = Session(d, kapto, tool)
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


TESTS = {name[len("test_"):]: f for name, f in globals().items() if name.startswith("test_")}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--kapto", required=True)
    parser.add_argument("--input", required=True)
    parser.add_argument("test", choices=sorted(TESTS))
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="kapto-kde-e2e-") as root:
        TESTS[args.test](os.path.realpath(args.kapto), os.path.realpath(args.input), root)
    print("passed", args.test)


if __name__ == "__main__":
    main()
