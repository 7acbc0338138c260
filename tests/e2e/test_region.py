# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end tests of the region selection on X11 (region.py): through
the driver that shows it over a known picture, on Xvfb with and without a
window manager; and through `kapto --region` and Capture > Region, on Xvfb
and on two monitors of one Xorg screen. The driver's picture is not the
screen's: whatever its overlay shows or gives back can only have come from
it, never from a grab of the screen. kapto's pictures are compared with
the screen as it was before.
"""

from region import Cases, Command, TwoMonitorDesk, XDesk, region_from_the_menu


def test_region_selection(xvfb, region_driver):
    desk = XDesk(xvfb, region_driver, wm=True)
    c = Cases(desk)
    c.drag_and_return((12, 14), (150, 110))
    c.redo_and_double_click()
    c.cancel()
    c.keyboard((61, 47))


def test_region_selection_without_window_manager(xvfb, region_driver):
    """Also at a fractional scale, where Qt's logical pixels are 1.5 device
    pixels: the overlay still shows and takes device pixels."""
    desk = XDesk(xvfb, region_driver, wm=False)
    plain = Cases(desk)
    plain.drag_and_return((151, 111), (13, 15))
    plain.cancel()
    scaled = Cases(desk, env={"QT_SCALE_FACTOR": "1.5"})
    scaled.drag_and_return((13, 15), (151, 111))
    scaled.keyboard((101, 77))


def test_region_command(xvfb, kapto, region_driver):
    desk = XDesk(xvfb, region_driver, wm=True, backdrop=True)
    c = Command(desk, kapto)
    c.drag_and_return((97, 101), (431, 333))
    c.escape()
    region_from_the_menu(desk)


def test_region_command_two_monitors(two_monitors, kapto):
    """An overlay on each monitor; the drag crosses from one to the other."""
    desk = TwoMonitorDesk(two_monitors)
    c = Command(desk, kapto)
    c.drag_and_return((611, 203), (1013, 447))
    c.escape()


