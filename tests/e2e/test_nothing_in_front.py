# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end test of a window capture on sway with no window in front.
It starts its own sway session and kapto (see wayland_session.py).
"""

import glob
import os

import pytest

from waiting import check, wait_for

pytestmark = pytest.mark.wayland

FORM_SIZE = (483, 340)  # the main window's surface at first start
# The report, as kapto also writes it to its standard error.
NO_WINDOW_IN_FRONT = "kapto: Cannot capture the window: no window is in front\n"


def test_nothing_in_front(sway, kapto):
    """kapto alone on its workspace: once it has hidden, no window has the
    focus. Capture > Window says so in the error report, the picture (a
    desktop capture) stays as it was, and kapto goes on."""
    s = sway(sway_config=('for_window [app_id="kapto"] floating enable',))
    process = s.start([kapto])
    s.wait_for_view(pid=process.pid, title="Kapto", size=FORM_SIZE)

    def output():
        return "".join(open(path, errors="replace").read()
                       for path in glob.glob(os.path.join(s.root, "kapto-*.log")))

    def copy_picture():
        # Served until kapto takes the clipboard, then it ends.
        s.start(["wl-copy", "--foreground", "cleared"])
        wait_for("the clipboard cleared", lambda: s.wl_paste("text/plain") == b"cleared")
        s.command("[pid=%d title=\"^Kapto$\"] focus" % process.pid)
        s.keys("-M", "ctrl", "c", "-m", "ctrl")
        data = wait_for("a picture on the clipboard", lambda: s.wl_paste())
        check(data[:8] == b"\x89PNG\r\n\x1a\n", "no PNG on the clipboard")
        return data

    def capture(entry):
        s.tray_menu(entry)
        s.wait_gone(pid=process.pid)
        s.wait_for_view(pid=process.pid, title="Kapto", size=FORM_SIZE)

    def reports():
        """kapto's windows other than the main one (shown at the form's size)."""
        return [node for node, _ in s.views() if node.get("pid") == process.pid and
                (node["window_rect"]["width"], node["window_rect"]["height"]) != FORM_SIZE]

    capture("Get Desktop")
    picture = copy_picture()
    capture("Get Window")
    box = wait_for("the report", reports)[0]
    check(NO_WINDOW_IN_FRONT in output(), "kapto said: %r" % output())
    s.command("[con_id=%d] focus" % box["id"])
    s.keys("-k", "Return")
    wait_for("the report closed", lambda: not reports())
    check(copy_picture() == picture, "the picture changed")
    check(process.poll() is None, "kapto ended")
