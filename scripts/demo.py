#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Shows Kapto at work on a private virtual screen, no desktop needed.

    scripts/demo.py --kapto PATH FOLDER [--readme DIR]

Starts Xvfb with openbox and a tray host (the end-to-end tests' desktop),
a few windows to capture, and kapto; then captures the desktop, zooms in,
selects a rectangle, crops to it and exports the picture in every format.
FOLDER receives a screenshot of each step and the exported files; --readme
also writes the README's pictures into DIR.
"""

import argparse
import os
import shutil
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))
from harness import Desktop, wait_for  # noqa: E402
from test_kapto import BUTTON_X, TOOLBAR_ICON_Y  # noqa: E402

FORMATS = ["gif", "bmp", "jpg", "png"]  # the order of File > Export Image


class Demo:
    def __init__(self, desktop, folder):
        self.d = desktop
        self.folder = folder
        self.step = 0
        self.resting = set()  # kapto's windows shown at rest: the tray icon

    # --- looking ------------------------------------------------------------

    def painted(self, grab, window):
        """True when `window` shows more than a few colours in the grab: a
        window just mapped stays one flat colour until it has been drawn."""
        x, y, w, h = self.d.outer(window)
        colours = self.d.run(["convert", grab, "-crop", "%dx%d+%d+%d" % (
            w, h, max(x, 0), max(y, 0)), "-format", "%k", "info:"])
        return int(colours) > 8

    def still_screen(self, drawn):
        """The screen once the windows in `drawn` are painted and two grabs
        in a row agree: whatever was drawing has finished. Answers the path
        of the grab."""
        last = [None]

        def settled():
            # import, unlike xwd, also reads the windows of other depths
            # (Qt's menus) right.
            path = os.path.join(self.d.root, "grab-%d.ppm" % time.monotonic_ns())
            self.d.run(["import", "-window", "root", "ppm:" + path])
            with open(path, "rb") as f:
                data = f.read()
            same = last[0] is not None and last[0][1] == data
            last[0] = (path, data)
            return path if same and all(self.painted(path, w) for w in drawn) else None
        return wait_for("the screen to settle", settled, timeout=20, interval=0.15)

    def shot(self, name, window=None, drawn=()):
        """Writes the screen (or `window`'s frame on it) as FOLDER/NN-name.png
        once it and the windows in `drawn` have been painted."""
        self.step += 1
        path = os.path.join(self.folder, "%02d-%s.png" % (self.step, name))
        crop = []
        if window:
            x, y, w, h = self.d.outer(window)
            crop = ["-crop", "%dx%d+%d+%d" % (w, h, max(x, 0), max(y, 0)), "+repage"]
        grab = self.still_screen(([window] if window else []) + list(drawn))
        self.d.run(["convert", grab] + crop + [path])
        print("  " + path)
        return path

    # --- driving ------------------------------------------------------------

    def popups(self):
        """kapto's shown windows besides the main one: menus, tool tips, boxes."""
        return set(self.d.search("--class", "kapto")) - {self.d.main}

    def focus(self):
        d = self.d
        d.xdotool("windowactivate", "--sync", d.main)
        wait_for("kapto focused", lambda: d.xdotool("getactivewindow").strip() == str(d.main))

    def click_button(self, name):
        x, y = self.d.client_origin(self.d.main)
        self.d.xdotool("mousemove", x + BUTTON_X[name], y + TOOLBAR_ICON_Y, "click", 1)

    def keys_opening_menus(self, *keys):
        """Presses `keys` and waits for another pop-up window; answers it."""
        before = self.popups()
        self.d.key(*keys)
        return wait_for("a menu", lambda: sorted(self.popups() - before))[0]

    def menus_closed(self):
        """Waits until no menu is shown (a tool tip may stay)."""
        wait_for("the menus closed", lambda: not [
            w for w in self.popups() - self.resting if "_NET_WM_WINDOW_TYPE_TOOLTIP" not in
            self.d.run(["xprop", "-id", str(w), "_NET_WM_WINDOW_TYPE"], check=False)])

    def close_menus(self):
        self.d.key("Escape", "Escape", "Escape")
        self.menus_closed()

    def capture_desktop(self):
        d = self.d
        self.click_button("Desktop")
        wait_for("kapto to hide", lambda: not d.is_viewable(d.main))
        wait_for("kapto back with the picture", lambda: d.is_viewable(d.main), timeout=30)
        self.focus()

    def drag(self, start, end):
        x, y = self.d.client_origin(self.d.main)
        self.d.xdotool("mousemove", x + start[0], y + start[1], "mousedown", 1)
        self.d.xdotool("mousemove", x + (start[0] + end[0]) // 2, y + (start[1] + end[1]) // 2)
        self.d.xdotool("mousemove", x + end[0], y + end[1], "mouseup", 1)

    def export(self, index, path, show_dialog=False):
        """File > Export Image > the index-th format, saved as `path`."""
        d = self.d
        self.focus()
        self.keys_opening_menus("alt+f")
        self.keys_opening_menus("Right")
        for _ in range(index):
            d.key("Down")
        d.key("Return")
        dialog = d.wait_for_window("^Save As$")
        d.xdotool("windowactivate", "--sync", dialog)
        d.xdotool("type", "--window", dialog, "--delay", "5", path)
        if show_dialog:
            self.shot("save-dialog", dialog)
        d.key("Return")
        wait_for("the dialog to close", lambda: not d.windows_titled("^Save As$"))
        wait_for(path, lambda: os.path.exists(path) and os.path.getsize(path) > 0)


def run(kapto, folder, readme):
    os.makedirs(folder, exist_ok=True)
    exported = os.path.join(folder, "exported")
    os.makedirs(exported, exist_ok=True)
    with Desktop(kapto) as d:
        try:
            return steps(Demo(d, folder), exported, readme)
        except Exception:
            d.screenshot(os.path.join(folder, "failed.png"))
            sys.stderr.write(d.logs())
            raise


def steps(demo, exported, readme):
    d = demo.d
    # Something to capture besides the backdrop.
    d._start(["xclock", "-geometry", "160x160+60+150"])
    d._start(["xeyes", "-geometry", "200x120+260+200"])
    d.start_kapto()
    d.tray_icon()
    demo.resting = demo.popups()
    d.xdotool("windowmove", d.main, 120, 80)
    d.xdotool("windowsize", d.main, 640, 440)
    wait_for("the window placed", lambda: d.client_size(d.main) == (640, 440))
    demo.focus()
    d.xdotool("mousemove", 1000, 10)
    demo.shot("started")

    demo.capture_desktop()
    d.xdotool("mousemove", 1000, 10)
    captured = demo.shot("captured", d.main)

    demo.click_button("ZoomIn")
    d.xdotool("mousemove", 1000, 10)
    demo.shot("zoomed-in", d.main)
    demo.click_button("ResetZoom")

    demo.drag((60, 110), (420, 330))
    demo.shot("selected", d.main)

    demo.focus()
    demo.keys_opening_menus("alt+e")
    d.key("Down", "Return")  # Copy, then Crop
    demo.menus_closed()
    d.xdotool("mousemove", 1000, 10)
    demo.shot("cropped", d.main)

    demo.focus()
    file_menu = demo.keys_opening_menus("alt+f")
    submenu = demo.keys_opening_menus("Right")
    export_menu = demo.shot("export-menu", d.main, drawn=(file_menu, submenu))
    demo.close_menus()
    for index, extension in enumerate(FORMATS):
        demo.export(index, os.path.join(exported, "kapto." + extension),
                    show_dialog=extension == "png")

    demo.focus()
    cx, cy = d.client_origin(d.main)
    before = demo.popups()
    d.xdotool("mousemove", cx + 71, cy + TOOLBAR_ICON_Y, "click", 1)
    menu = wait_for("the drop-down", lambda: sorted(demo.popups() - before))[0]
    drop_down = demo.shot("save-drop-down", d.main, drawn=(menu,))
    demo.close_menus()

    demo.focus()
    demo.keys_opening_menus("alt+h")
    d.key("a")
    about = d.wait_for_window("^About$")
    about_box = demo.shot("about-box", about)
    d.key("Return")

    if readme:
        os.makedirs(readme, exist_ok=True)
        for source, name in ((captured, "main-window.png"), (export_menu, "file-export-menu.png"),
                             (drop_down, "save-drop-down.png"), (about_box, "about-box.png")):
            shutil.copyfile(source, os.path.join(readme, name))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--kapto", required=True)
    parser.add_argument("folder")
    parser.add_argument("--readme", help="also write the README's pictures here")
    args = parser.parse_args()
    start = time.monotonic()
    print("Screenshots and exported files go to " + os.path.abspath(args.folder))
    run(args.kapto, args.folder, args.readme)
    print("Done in %.0f s. The exported files:" % (time.monotonic() - start))
    for name in sorted(os.listdir(os.path.join(args.folder, "exported"))):
        path = os.path.join(args.folder, "exported", name)
        print("  %s  %d bytes" % (path, os.path.getsize(path)))


if __name__ == "__main__":
    main()
