# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end tests of the kapto binary on X desktops out of the ordinary:
no window manager, a tray host that went away, an 8-bit screen.

Each test starts its own Xvfb and whatever else its desktop has (see
harness.py).
"""

import glob
import os
import signal
import subprocess

import pytest

from harness import HERE, Failure, wait_for, wait_stable
from waiting import check

pytestmark = pytest.mark.group("x11")

FORM_ORIGIN = (369, 123)  # the form's client area, without a window manager
# The Window tool button in client pixels (the tool bar's ninth button).
WINDOW_BUTTON = (290, 32)
# The report, as kapto also writes it to its standard error.
NO_WINDOW_IN_FRONT = "kapto: Cannot capture the window: no window is in front\n"


def start(d, argv):
    """Starts a client on the desktop, stopped with it."""
    process = subprocess.Popen(argv, env=d.env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, start_new_session=True)
    d.processes.append(process)
    return process


def kapto_output(d):
    """What kapto wrote to its standard output and error so far."""
    return "".join(open(path, errors="replace").read()
                   for path in glob.glob(os.path.join(d.root, "kapto-*.log")))


def message_boxes(d):
    return [w for w in d.windows_titled("^Kapto$") if w != d.main]


def clipboard_text(d):
    """The clipboard's text once something offers it."""
    return wait_for("text on the clipboard", lambda: d.run(
        ["xclip", "-selection", "clipboard", "-t", "UTF8_STRING", "-o"], check=False))


def clear_clipboard(d):
    """Takes the clipboard from kapto, so that what is read next is new."""
    subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=b"cleared", env=d.env,
                   timeout=30, check=True)
    wait_for("the clipboard cleared", lambda: clipboard_text(d) == "cleared")


def copy_picture(d, focus):
    """Ctrl+C in kapto's window (focused by `focus`); the picture's size and
    its pixels."""
    clear_clipboard(d)
    focus()
    d.key("ctrl+c")
    data = d.clipboard("image/png", b"\x89PNG\r\n\x1a\n")
    path = os.path.join(d.root, "copy-%d.png" % len(os.listdir(d.root)))
    with open(path, "wb") as f:
        f.write(data)
    w, h = (int(v) for v in d.run(["identify", "-format", "%w %h", path]).split())
    return (w, h), d.pixels(path, (0, 0, w, h))


# --- the tests -----------------------------------------------------------------

def test_window_in_front_without_window_manager(xvfb):
    """No window manager: when kapto hides, the focus goes back to the root,
    which hands keys to the window under the pointer: that window is the one
    in front. Moved so that the pointer rests on the bare root, nothing is in
    front: kapto says so and keeps its picture. (A focus held by a window
    is tested against the X server in foreground_window_test.cpp.)"""
    d = xvfb(tray=False, wm=False, backdrop=False)
    start(d, ["xlogo", "-geometry", "200x150+560+100", "-bw", "0", "-title", "kapto-other",
              "-render", "-fg", "#1d3f8f", "-bg", "#f4c430"])
    wait_for("the other window", lambda: d.search("--name", "^kapto-other$"))
    expected = wait_stable("the other window drawn", lambda: d.grab((560, 100, 200, 150)))
    d.start_kapto()
    wait_for("the form's bounds", lambda: d.client_origin(d.main) == FORM_ORIGIN, timeout=10)

    def focus_main():
        d.xdotool("windowfocus", "--sync", d.main)

    def capture_window():
        x, y = d.client_origin(d.main)
        d.click_at(x + WINDOW_BUTTON[0], y + WINDOW_BUTTON[1])
        wait_for("the window hidden for the capture", lambda: not d.is_viewable(d.main))
        wait_for("the window back", lambda: d.is_viewable(d.main), timeout=30)

    # The Window button lies over the other window: once kapto has hidden,
    # the pointer rests on it.
    capture_window()
    size, pixels = copy_picture(d, focus_main)
    check(size == (200, 150), "captured %s, not the window under the pointer" % (size,))
    check(pixels == expected, "the picture differs from the window under the pointer")

    # Moved, the button lies over the bare root.
    d.xdotool("windowmove", d.main, 300, 400)
    wait_for("kapto moved", lambda: d.client_origin(d.main) == (300, 400))
    capture_window()
    box = wait_for("the report", lambda: message_boxes(d))[0]
    check(NO_WINDOW_IN_FRONT in kapto_output(d), "the report says: %r" % kapto_output(d))
    d.xdotool("windowfocus", "--sync", box)
    d.key("Return")
    wait_for("the report closed", lambda: not message_boxes(d))
    check(copy_picture(d, focus_main) == ((200, 150), expected), "the picture changed")


def start_tray_host(d):
    host = start(d, ["trayer", "--edge", "bottom", "--align", "right", "--widthtype", "pixel",
                     "--width", "120", "--heighttype", "pixel", "--height", "24",
                     "--SetDockType", "true", "--expand", "false"])
    wait_for("the tray host", lambda: d.search("--classname", "^panel$"))
    return host


def test_minimise_after_the_tray_host_left(xvfb):
    """The tray host ends while kapto sits in it: the window comes back at
    its bounds. With no host, minimise minimises as usual (taskbar entry
    kept, restored by the window manager at the same bounds). Once a host is
    back, minimise hides in the tray again and the icon restores."""
    d = xvfb(tray=False)
    host = start_tray_host(d)
    d.start_kapto()
    d.tray_icon()
    before = wait_stable("the window placed", lambda: d.outer(d.main))

    def back(what):
        wait_for("the window back (%s)" % what, lambda: d.is_viewable(d.main))
        wait_for("the taskbar entry back (%s)" % what, lambda: d.in_client_list(d.main))
        wait_for("the former bounds (%s)" % what, lambda: d.outer(d.main) == before, timeout=5)

    d.xdotool("windowminimize", d.main)
    wait_for("the window hidden in the tray", lambda: not d.in_client_list(d.main))
    host.send_signal(signal.SIGTERM)
    host.wait(15)
    back("the host ended while the window was in the tray")

    d.xdotool("windowminimize", d.main)
    wait_for("minimised", lambda: d.wm_state(d.main) == "Iconic")
    check(d.in_client_list(d.main), "the minimised window left the taskbar")
    d.xdotool("windowactivate", d.main)
    back("restored by the window manager")

    start_tray_host(d)
    icon = d.tray_icon()
    d.xdotool("windowminimize", d.main)
    wait_for("the window hidden", lambda: not d.is_viewable(d.main))
    wait_for("no taskbar entry", lambda: not d.in_client_list(d.main))
    d.move_pointer(*icon)
    d.xdotool("click", "--repeat", 2, "--delay", 80, 1)
    back("restored from the tray")


def test_minimise_after_the_status_notifier_host_left(xvfb):
    """The same with a StatusNotifierItem host (on the session bus, where
    the toolkit keeps its first answer): once the watcher has gone, minimise
    minimises as usual and the window manager restores."""
    d = xvfb(tray=False)
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address"],
                           env=d.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                           start_new_session=True)
    d.processes.append(bus)
    d.env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().decode().strip()
    # The distribution's Python, which has python3-gi.
    watcher = subprocess.Popen(
        ["/usr/bin/python3", os.path.join(HERE, "status_notifier_watcher.py")], env=d.env,
        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, start_new_session=True)
    d.processes.append(watcher)
    check(watcher.stdout.readline().strip() == b"ready", "the watcher did not start")
    d.start_kapto()
    # Its next line: kapto's item registered (the test's time-out bounds the wait).
    check(watcher.stdout.readline().startswith(b"item "), "kapto's item did not register")
    before = wait_stable("the window placed", lambda: d.outer(d.main))
    watcher.send_signal(signal.SIGTERM)
    watcher.wait(15)

    d.xdotool("windowminimize", d.main)
    wait_for("minimised", lambda: d.wm_state(d.main) == "Iconic")
    check(d.in_client_list(d.main), "the minimised window left the taskbar")
    d.xdotool("windowactivate", d.main)
    wait_for("the window back", lambda: d.is_viewable(d.main))
    wait_for("the former bounds", lambda: d.outer(d.main) == before, timeout=5)


def test_eight_bit_screen(xvfb):
    """An 8-bit PseudoColor screen offers no visual the window can be drawn
    in: kapto says why and ends with status 1 (no black window, no crash in
    a dialog later)."""
    d = xvfb(tray=False, wm=False, backdrop=False, depth=8)
    kapto = d.start_kapto(wait=False)
    try:
        status = kapto.wait(60)
    except subprocess.TimeoutExpired:
        raise Failure("kapto did not end on an 8-bit screen")
    log = kapto_output(d)
    check(status == 1, "kapto ended with status %d: %s" % (status, log))
    check("kapto: cannot show its window on this X screen, which is 8 bits deep" in log
          and "Run the X server at a depth of 16 or 24 bits." in log, "kapto said %r" % log)
    check("engine == 0" not in log, "kapto painted without a paint engine")
