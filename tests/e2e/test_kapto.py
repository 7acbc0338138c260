# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end tests of the kapto binary on a private X desktop.

Each test starts its own Xvfb, openbox, trayer and kapto (see harness.py);
test_screenshots writes the README's pictures to --shots.
"""

import os
import subprocess
import time

from harness import HERE, SCREEN, Failure, wait_for, wait_stable
from waiting import check
from desktop_base import where_shown

FORM = (369, 123, 483, 340)
TOOLBAR_ICON_Y = 32  # the tool bar's icons, below the menu bar, in client pixels
# Centre x of each tool button in client pixels: the first 5 pixels in from
# the bar's border, buttons 29 wide (Save 43 with its arrow), separators 8.
BUTTON_X = {"Open": 20, "Save": 50, "Print": 92, "Copy": 129, "ZoomIn": 166,
            "ZoomOut": 195, "ResetZoom": 224, "Desktop": 261, "Window": 290}
# The distribution's Python, which has python3-gi for the D-Bus helpers.
SYSTEM_PYTHON = "/usr/bin/python3"


def click_button(d, name, button=1):
    x, y = d.client_origin(d.main)
    d.click_at(x + BUTTON_X[name], y + TOOLBAR_ICON_Y, button)


def client_pixels(d):
    """What kapto's client area shows now."""
    x, y = d.client_origin(d.main)
    return d.grab((x, y) + d.client_size(d.main))


def status_bar(d, window):
    """The status bar's region (x, y, w, h) on the screen."""
    x, y = d.client_origin(window)
    w, h = d.client_size(window)
    return (x + 4, y + h - 17, w - 24, 15)


def focus_main(d):
    d.xdotool("windowactivate", "--sync", d.main)
    wait_for("kapto focused", lambda: d.xdotool("getactivewindow").strip() == str(d.main))


def capture_finished(d):
    """Waits for a capture: the window hides for its pause and comes back."""
    wait_for("the window hidden for the capture", lambda: not d.is_viewable(d.main))
    wait_for("the window back after the capture", lambda: d.is_viewable(d.main), timeout=30)


def clipboard_png(d):
    path = os.path.join(d.root, "clipboard.png")
    data = d.clipboard("image/png", b"\x89PNG\r\n\x1a\n")
    with open(path, "wb") as f:
        f.write(data)
    return path


def same_pixels(d, a, b, crop):
    return d.pixels(a, crop) == d.pixels(b, crop)


def only_main_window(d):
    """No other window of kapto's (a message box) is on the screen."""
    return d.windows_titled("^Kapto$") == [d.main]


# --- the tests -----------------------------------------------------------------

def test_first_start(d):
    """First start: the form's bounds, no message, the key made empty."""
    d.start_kapto()
    wait_for("the form's bounds", lambda: d.outer(d.main) == FORM, timeout=10)
    # The key is made while the form is created, before any message could come.
    wait_for("the settings key", lambda: os.path.exists(d.settings_file))
    focus_main(d)
    check(only_main_window(d), "a message box came up at the first start")
    check(d.stored_placement() == {}, "values stored at the first start")
    check(d.in_client_list(d.main), "no taskbar entry")


def test_status_bar_hint(d):
    """The hovered button's long hint in the status bar; none elsewhere."""
    d.start_kapto()
    focus_main(d)
    bar = status_bar(d, d.main)

    def ink():
        return d.ink_columns(None, bar)

    def ink_for(button):
        x, y = d.client_origin(d.main)
        d.move_pointer(x + 200, y + 150)
        wait_for("the status bar cleared", lambda: not ink())
        if not button:
            return wait_stable("the status bar settled", ink)
        d.move_pointer(x + BUTTON_X[button], y + TOOLBAR_ICON_Y)
        wait_for("a hint for " + button, ink)
        return wait_stable("the hint for %s drawn" % button, ink)

    nothing = ink_for(None)
    desktop = ink_for("Desktop")
    reset = ink_for("ResetZoom")
    check(not nothing, "the status bar shows text with no button under the mouse")
    check(desktop and reset, "the status bar shows no hint")
    # "Captures the Desktop" is twice as long as "Reset Zoom".
    ratio = (desktop[-1] - desktop[0]) / (reset[-1] - reset[0])
    check(1.6 < ratio < 2.6, "hint widths do not match the texts (ratio %.2f)" % ratio)


def test_capture_desktop_and_copy(d):
    """Capture from the tool bar, zoom states, Ctrl+C gives the screen."""
    d.start_kapto()
    focus_main(d)
    before = d.screenshot()
    click_button(d, "Desktop")
    capture_finished(d)
    focus_main(d)
    d.key("ctrl+c")
    copied = clipboard_png(d)
    size = d.run(["identify", "-format", "%wx%h", copied]).strip()
    check(size == "%dx%d" % SCREEN, "the clipboard holds %s, not the screen" % size)
    # Left of kapto's window the screen is as before the capture.
    check(same_pixels(d, copied, before, (0, 0, 360, 700)), "the copy differs from the screen")

    # Zoom in three times: Zoom In greys out; Reset Zoom brings it back.
    def zoom_in_face():
        x, y = d.client_origin(d.main)
        return d.saturation(None, (x + BUTTON_X["ZoomIn"] - 8, y + TOOLBAR_ICON_Y - 8, 16, 16))
    wait_for("Zoom In enabled after the capture", lambda: zoom_in_face() > 60)
    # Each click zooms: the next waits until the picture has been redrawn.
    for _ in range(3):
        before = wait_stable("the picture drawn", lambda: client_pixels(d))
        click_button(d, "ZoomIn")
        wait_for("the picture zoomed", lambda: client_pixels(d) != before)
    d.xdotool("mousemove_relative", "--sync", 0, 120)
    wait_for("Zoom In disabled at the largest zoom", lambda: zoom_in_face() < 30)
    click_button(d, "ResetZoom")
    d.xdotool("mousemove_relative", "--sync", 0, 120)
    wait_for("Zoom In enabled by Reset Zoom", lambda: zoom_in_face() > 60)


def start_at_form(d):
    """Starts Kapto on fresh settings and waits until its window stands at
    the form's bounds: until then Kapto is still fitting it there, and a
    move or resize made meanwhile would be fitted back."""
    d.start_kapto()
    wait_for("the window at the form's bounds", lambda: d.outer(d.main) == FORM)


def minimise_to_tray(d):
    """Minimises the main window and waits until only the tray icon is
    left; returns where the icon is."""
    icon = d.tray_icon()
    d.xdotool("windowminimize", d.main)
    wait_for("the window hidden", lambda: not d.is_viewable(d.main))
    wait_for("no taskbar entry", lambda: not d.in_client_list(d.main))
    return icon


def test_tray_capture_while_hidden(d):
    """Minimised to the tray, capture from the tray pop-up: window shown."""
    d.start_kapto()
    icon = minimise_to_tray(d)
    d.menu_click(*icon, button=3)
    d.choose("Down", "Down", "Return")  # Get Window, Get Desktop
    wait_for("the window back after the capture", lambda: d.is_viewable(d.main), timeout=30)
    focus_main(d)
    d.key("ctrl+c")
    size = d.run(["identify", "-format", "%wx%h", clipboard_png(d)]).strip()
    check(size == "%dx%d" % SCREEN, "the desktop was not captured (%s)" % size)


def test_minimise_to_tray_and_restore(d):
    """Minimise hides window and taskbar entry; a double click of the left,
    middle or right button on the tray icon restores both at exactly the
    former bounds, twenty times in a row (the window is framed anew each
    time)."""
    start_at_form(d)
    d.xdotool("windowmove", d.main, 200, 150)
    d.xdotool("windowsize", d.main, 520, 380)
    wait_for("the new size", lambda: d.client_size(d.main) == (520, 380))
    before = wait_stable("the window placed", lambda: d.outer(d.main))
    for round in range(20):
        button = (1, 2, 3)[round % 3]
        what = "round %d, button %d" % (round, button)
        icon = minimise_to_tray(d)
        d.move_pointer(*icon)
        d.xdotool("click", "--repeat", 2, "--delay", 80, button)
        wait_for("the window back (%s)" % what, lambda: d.is_viewable(d.main))
        wait_for("the taskbar entry back (%s)" % what, lambda: d.in_client_list(d.main))
        try:
            wait_for("the former bounds", lambda: d.outer(d.main) == before, timeout=5)
        except Failure:
            raise Failure("%s: restored at %s, not %s" % (what, d.outer(d.main), before))


def test_about_box(d):
    """The about box opens centred with OK focused; Enter closes it."""
    d.start_kapto()
    focus_main(d)
    d.menu_key("alt+h")
    d.choose("a")
    about = d.wait_for_window("^About$")

    def centred():
        x, y, w, h = d.outer(about)
        return abs(x + w // 2 - SCREEN[0] // 2) <= 2 and abs(y + h // 2 - SCREEN[1] // 2) <= 2

    # The box centres itself once the window manager has framed it.
    try:
        wait_for("the about box centred", centred)
    except Failure:
        raise Failure("the about box is not centred: %s" % (d.outer(about),))
    d.key("Return")
    wait_for("the about box closed", lambda: not d.windows_titled("^About$"))
    check(d.kapto.poll() is None, "kapto ended")


def test_help_opens_book(d):
    """Help opens the installed book at #general in the user's browser."""
    d.start_kapto()
    focus_main(d)
    d.menu_key("alt+h")
    d.choose("Return")
    wait_for("the browser started", lambda: os.path.exists(d.browser_log))
    url = wait_for("the browser's argument", lambda: open(d.browser_log).read().strip())
    check(url.startswith("file://") and url.endswith("/kapto.html#general"),
          "the browser got %r" % url)
    check(os.path.exists(url[len("file://"):-len("#general")]), "the book is not there")


def test_placement_kept_between_runs(d):
    """Move and resize, exit from the menu, restart at the same place."""
    start_at_form(d)
    d.xdotool("windowmove", d.main, 40, 60)
    d.xdotool("windowsize", d.main, 560, 400)
    wait_for("the new size", lambda: d.outer(d.main)[2:] == (562, 425))
    moved = d.outer(d.main)
    focus_main(d)
    d.menu_key("alt+f")
    d.key("x")
    check(d.wait_exit() == 0, "kapto ended badly")
    stored = d.stored_placement()
    check(stored == {"Top": str(moved[1]), "Left": str(moved[0]),
                     "Height": str(moved[3]), "Width": str(moved[2])},
          "stored %r for %r" % (stored, moved))
    d.start_kapto()
    wait_for("the stored bounds", lambda: d.outer(d.main) == moved, timeout=10)


def test_stored_edge_cases(d):
    """A window stored partly off the screen opens whole on it, and is
    written back so; a bad Left is left out, silently, and the other values
    applied; exit while maximised writes nothing. (test_placement.py holds
    the damaged files.)"""
    d.store_placement(Top="-15", Left="-40", Height="300", Width="450")
    d.start_kapto()
    wait_for("the bounds moved onto the screen", lambda: d.outer(d.main) == (0, 0, 450, 300),
             timeout=10)
    d.key("alt+F4")
    d.wait_exit()
    check(d.stored_placement() == {"Top": "0", "Left": "0", "Height": "300", "Width": "450"},
          "the bounds on the screen not written back: %r" % d.stored_placement())

    d.store_placement(Top="200", Left="abc", Height="300", Width="450")
    d.start_kapto()
    wait_for("Top, Height and Width applied, Left not",
             lambda: d.outer(d.main) == (FORM[0], 200, 450, 300), timeout=10)
    # The values are read before the window is shown; a message would be up now.
    focus_main(d)
    check(only_main_window(d), "a message box came up for a bad value")

    focus_main(d)
    d.key("alt+F10")
    wait_for("maximised", lambda: d.outer(d.main)[2] >= SCREEN[0] - 2)
    d.key("alt+F4")
    d.wait_exit()
    check(d.stored_placement() == {"Top": "200", "Left": "abc", "Height": "300", "Width": "450"},
          "exit while maximised wrote %r" % d.stored_placement())


def test_close_button_ends_program(d):
    """The window's close ends the program rather than hiding it in the tray."""
    d.start_kapto()
    focus_main(d)
    d.key("alt+F4")
    check(d.wait_exit() == 0, "kapto ended badly")


def test_without_tray(xvfb):
    """A desktop without a notification area: no message box, the status bar
    says it; minimise then minimises."""
    d = xvfb(tray=False)
    d.xdotool("mousemove", 2, 2)  # no tool button under the mouse to hint over it
    d.start_kapto()
    bar = status_bar(d, d.main)
    wait_for("the notice in the status bar", lambda: d.ink_columns(d.screenshot(), bar))
    check(only_main_window(d), "a message box came up")
    d.xdotool("windowminimize", d.main)
    wait_for("minimised", lambda: d.wm_state(d.main) == "Iconic")
    check(d.in_client_list(d.main), "the minimised window left the taskbar")


def test_tray_error_where_the_area_takes_no_icon(xvfb):
    """A notification area that takes no icon (a watcher without a host):
    the error reaches the report."""
    d = xvfb(tray=False)
    start_session_bus(d)
    start_tray_watcher(d, host=False)
    d.start_kapto(wait=False)
    report = wait_for("the error report", lambda: [
        w for w in d.windows_titled("^Kapto$") if d.outer(w)[2] < 480], timeout=30)
    d.key("Return")
    wait_for("the report closed", lambda: report[0] not in d.windows_titled("^Kapto$"))


def test_status_notifier_activation_restores(xvfb):
    """With a StatusNotifierItem host, which sends no double clicks, one
    activation restores the window at its bounds, and so does Restore in
    the item's menu."""
    d = xvfb(tray=False)
    start_session_bus(d)
    watcher = start_tray_watcher(d)
    start_at_form(d)
    service, item = wait_for("kapto's item", lambda: [
        line.split()[1:3] for line in open(watcher) if line.startswith("item ")])[0]
    activate = ["gdbus", "call", "--session", "--dest", service, "--object-path", item,
                "--method", "org.kde.StatusNotifierItem.Activate", "0", "0"]
    restore = [SYSTEM_PYTHON, os.path.join(HERE, "tray_menu.py"), service, item, "Restore"]
    d.xdotool("windowmove", d.main, 200, 150)
    d.xdotool("windowsize", d.main, 520, 380)
    wait_for("the window placed", lambda: d.client_size(d.main) == (520, 380))
    before = d.outer(d.main)
    for how in (activate, restore):
        d.xdotool("windowminimize", d.main)
        wait_for("the window hidden", lambda: not d.is_viewable(d.main))
        wait_for("no taskbar entry", lambda: not d.in_client_list(d.main))
        d.run(how)
        wait_for("the window back (%s)" % how[-1], lambda: d.is_viewable(d.main))
        wait_for("the taskbar entry back", lambda: d.in_client_list(d.main))
        wait_for("the former bounds", lambda: d.outer(d.main) == before, timeout=5)


def test_placement_without_window_manager(xvfb):
    """No window manager: the window opens at the form's bounds, and a move
    and resize made by another client is what is stored at exit."""
    d = xvfb(tray=False, wm=False)
    d.start_kapto()
    wait_for("the form's bounds", lambda: d.outer(d.main) == FORM, timeout=10)
    d.xdotool("windowmove", d.main, 40, 60)
    d.xdotool("windowsize", d.main, 500, 300)
    wait_for("moved by xdotool", lambda: d.outer(d.main) == (40, 60, 500, 300))
    d.xdotool("windowfocus", "--sync", d.main)
    open_menu(d, "alt+f")
    d.key("x")
    check(d.wait_exit() == 0, "kapto ended badly")
    stored = d.stored_placement()
    check(stored == {"Top": "60", "Left": "40", "Height": "300", "Width": "500"},
          "stored %r" % stored)


def test_natural_size_on_a_scaled_screen(d):
    """QT_SCALE_FACTOR=2: a desktop capture shows at natural size one picture
    pixel per screen pixel, and a drag crops exactly the dragged pixels."""
    d.env["QT_SCALE_FACTOR"] = "2"
    d.start_kapto()
    wait_for("the window shown", lambda: d.is_viewable(d.main))

    # A move made while the window is still being placed can be lost (seen
    # under the sanitizers): made again until it holds.
    def at_corner():
        if d.client_origin(d.main)[0] < 8:
            return True
        d.xdotool("windowmove", d.main, 0, 0)
        return False
    wait_for("the window at the corner", at_corner)
    focus_main(d)
    x, y = d.client_origin(d.main)
    d.xdotool("mousemove", x + 2 * BUTTON_X["Desktop"], y + 2 * TOOLBAR_ICON_Y)
    d.xdotool("click", 1)
    wait_for("the window hidden for the capture", lambda: not d.is_viewable(d.main))
    wait_for("the window back", lambda: d.is_viewable(d.main), timeout=20)
    focus_main(d)
    d.key("ctrl+c")
    picture = wait_for("the picture on the clipboard", lambda: clipboard_png_of_size(d, SCREEN))
    view = wait_for("the picture shown 1:1", lambda: picture_origin(d, picture))

    # Drag from view pixel (110, 10) to (167, 43), in screen pixels: across
    # the edge of the backdrop's stroke.
    vx, vy = view
    d.xdotool("mousemove", vx + 110, vy + 10)
    d.xdotool("mousedown", 1)
    d.xdotool("mousemove", vx + 140, vy + 30)
    d.xdotool("mousemove", vx + 167, vy + 43)
    d.xdotool("mouseup", 1)
    menu = open_menu(d, "alt+e")
    d.key("Up", "Return")  # Crop, the last item
    wait_for("the Edit menu closed", lambda: not d.is_viewable(menu))
    focus_main(d)
    d.key("ctrl+c")
    crop = wait_for("the crop on the clipboard", lambda: clipboard_png_of_size(d, (57, 33)))
    check(d.pixels(crop, (0, 0, 57, 33)) == d.pixels(picture, (110, 10, 57, 33)),
          "the crop is not the dragged pixels")


# --- helpers of the tests above ---------------------------------------------

def start_session_bus(d):
    """A private D-Bus session bus for kapto and the test's services."""
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address"],
                           env=d.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                           start_new_session=True)
    d.processes.append(bus)
    address = bus.stdout.readline().decode().strip()
    check(address, "the session bus did not start")
    d.env["DBUS_SESSION_BUS_ADDRESS"] = address


def start_tray_watcher(d, host=True):
    """A StatusNotifierWatcher on the session bus; returns the file where it
    lists the items that register."""
    out = os.path.join(d.root, "status-notifier-watcher.log")
    with open(out, "wb") as log:
        d.processes.append(subprocess.Popen(
            [SYSTEM_PYTHON, os.path.join(HERE, "status_notifier_watcher.py")] +
            ([] if host else ["--no-host"]),
            env=d.env, stdout=log, stderr=subprocess.STDOUT, start_new_session=True))
    wait_for("the tray watcher", lambda: "ready" in open(out).read().split())
    return out


def open_menu(d, keys):
    """Opens a menu with the keyboard; returns the menu's window once shown."""
    before = set(d.search("--class", "kapto"))
    d.key(keys)
    return wait_for("the menu open (%s)" % keys, lambda: [
        w for w in d.search("--class", "kapto") if w not in before])[0]


def clipboard_png_of_size(d, size):
    """The clipboard's picture when it has the given size, else None."""
    data = d.run(["xclip", "-selection", "clipboard", "-t", "image/png", "-o"], binary=True,
                 check=False)
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    path = os.path.join(d.root, "clipboard-%d.png" % time.monotonic_ns())
    with open(path, "wb") as f:
        f.write(data)
    shown = d.run(["identify", "-format", "%wx%h", path]).strip()
    return path if shown == "%dx%d" % size else None


def picture_origin(d, picture):
    """Where in kapto's window the picture's top-left 600x300 pixels are on
    the screen one to one, or None."""
    x, y = d.client_origin(d.main)
    w, h = d.client_size(d.main)
    screen = d.pixels(d.screenshot(), (x, y, w, h))
    width, rows = 600, 300
    wanted = d.pixels(picture, (0, 0, width, rows))
    at = where_shown(screen, (w, h), wanted, (width, rows))
    return (x + at[0], y + at[1]) if at else None


def test_screenshots(d, programs):
    """Pictures for the README: a capture, the File menu's Export submenu,
    the Save drop-down and the about box."""
    shots = programs.shots or os.getcwd()
    os.makedirs(shots, exist_ok=True)
    start_at_form(d)
    d.xdotool("windowmove", d.main, 120, 80)
    d.xdotool("windowsize", d.main, 640, 440)
    wait_for("the window placed", lambda: d.client_size(d.main) == (640, 440))
    focus_main(d)
    click_button(d, "Desktop")
    capture_finished(d)
    focus_main(d)
    x, y, w, h = d.outer(d.main)

    def shot(name, crop):
        # The picture once the screen has settled: drawing has ended.
        full = [None]

        def region():
            full[0] = d.screenshot()
            return d.pixels(full[0], crop)
        wait_stable("%s drawn" % name, region)
        cx, cy, cw, ch = crop
        d.run(["convert", full[0], "-crop", "%dx%d+%d+%d" % (cw, ch, cx, cy), "+repage",
               os.path.join(shots, name)])

    d.move_pointer(x + w - 20, y + h - 40)
    shot("main-window.png", (x, y, w, h))
    d.menu_key("alt+f", "Right")
    shot("file-export-menu.png", (x, y, w, h))
    d.choose("Escape", "Escape", "Escape")
    cx, cy = d.client_origin(d.main)
    d.menu_click(cx + 71, cy + TOOLBAR_ICON_Y)
    shot("save-drop-down.png", (x, y, w, h))
    d.choose("Escape")
    d.menu_key("alt+h")
    d.choose("a")
    about = d.wait_for_window("^About$")
    shot("about-box.png", d.outer(about))
    d.key("Return")
    check(all(os.path.getsize(os.path.join(shots, n)) > 1000 for n in
              ("main-window.png", "file-export-menu.png", "save-drop-down.png", "about-box.png")),
          "a screenshot is empty")


def drag(d, x, y, dx, dy):
    d.move_pointer(x, y)
    d.xdotool("mousedown", 1)
    d.xdotool("mousemove", "--sync", x + dx // 2, y + dy // 2)
    d.xdotool("mousemove", "--sync", x + dx, y + dy)
    d.xdotool("mouseup", 1)


def test_zoomed_drag_says_why(d):
    """A drag on a zoomed picture selects nothing (selections are made at
    natural size only), and the status bar says so."""
    d.start_kapto()
    focus_main(d)
    click_button(d, "Desktop")
    capture_finished(d)
    focus_main(d)
    before = wait_stable("the picture drawn", lambda: client_pixels(d))
    click_button(d, "ZoomIn")
    wait_for("the picture zoomed", lambda: client_pixels(d) != before)
    x, y = d.client_origin(d.main)
    bar = status_bar(d, d.main)
    d.move_pointer(x + 150, y + 150)
    wait_for("the status bar cleared", lambda: not d.ink_columns(None, bar))
    w, h = d.client_size(d.main)

    def above_status_bar():
        return d.grab((x, y, w, h - 24))
    shown = wait_stable("the zoomed picture drawn", above_status_bar)
    drag(d, x + 150, y + 150, 80, 60)
    wait_for("the status bar saying why", lambda: d.ink_columns(None, bar), timeout=10)
    check(above_status_bar() == shown, "the drag drew on the zoomed picture")
