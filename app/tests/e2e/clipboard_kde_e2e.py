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
import time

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


def kapto_pids(d, binary):
    """The kapto processes of this desktop, detached ones included."""
    runtime = ("XDG_RUNTIME_DIR=%s" % d.env["XDG_RUNTIME_DIR"]).encode()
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


def test_command_line_capture_to_the_clipboard(kapto, tool, root):
    """kapto --desktop --clipboard returns at once with status 0; the
    clipboard then holds exactly the screen as KWin shows it, with Kapto's
    marker, served from the background until another program copies; the
    serving process then ends."""
    with KdeDesktop(background=noise(os.path.join(root, "noise.png"))) as d:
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
