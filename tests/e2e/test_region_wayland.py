# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end tests of the region selection on headless sway (region.py):
through the driver that shows it over a known picture, at scale 1 and 2;
and through `kapto --region`, at scale 2 and on two outputs of scales 1
and 2.
"""

import os

import pytest

from region import TITLE, Cases, Command, WaylandDesk
from waiting import Failure, check, wait_for

pytestmark = pytest.mark.wayland


def test_region_selection(sway, region_driver, pointer):
    desk = WaylandDesk(sway, region_driver, pointer, scale=1)
    c = Cases(desk)
    c.drag_and_return((12, 14), (150, 110))
    c.cancel()
    c.keyboard((61, 47))


def test_region_selection_scale_2(sway, region_driver, pointer):
    desk = WaylandDesk(sway, region_driver, pointer, scale=2)
    c = Cases(desk)
    c.drag_and_return((14, 16), (150, 110))
    c.keyboard((100, 80))


def test_region_command_scale_2(sway, kapto, region_driver, pointer):
    desk = WaylandDesk(sway, region_driver, pointer, scale=2, backdrop=True)
    c = Command(desk, kapto)
    c.drag_and_return((40, 60), (560, 380))
    c.escape()


def test_region_command_mixed_scales(sway, kapto, region_driver, pointer):
    """A screen of scale 1 beside one of scale 2: the frozen picture holds
    the first enlarged 2x2, yet its overlay shows its own pixels one to one
    (not a corner of the enlarged picture), and a drag there takes the
    enlarged pixels of what it covered."""
    desk = WaylandDesk(sway, region_driver, pointer, scale=1, backdrop=True)
    second, second_size = "HEADLESS-2", (640, 480)  # logical pixels, beside the first
    s = desk.s
    s.command("create_output")
    s.command("output %s mode %dx%d position %d 0 scale 2 bg #205080 solid_color"
              % ((second,) + tuple(2 * v for v in second_size) + (desk.size[0],)))
    s.span_pointer((desk.size[0] + second_size[0], desk.size[1]))
    first = os.path.join(desk.root, "first.png")
    # The first output draws its backdrop anew once the layout changed.
    wait_for("the first output's backdrop", lambda: s.run(
        ["grim", "-o", "HEADLESS-1", first]) is not None and s.same_image(first, s.backdrop))
    rect = (600, 400, 300, 220)  # device pixels of the first screen, its lower right
    before = desk.pixels(first, rect)

    def shown_one_to_one():
        now = os.path.join(desk.root, "shown-%d.png" % len(os.listdir(desk.root)))
        s.run(["grim", "-o", "HEADLESS-1", now])
        return desk.pixels(now, rect) == before

    def drag():
        wait_for("an overlay over each screen", lambda: len(
            [n for n, _ in s.views() if n.get("name") == TITLE and n.get("fullscreen_mode")])
            == 2)

        # Again while the selection does not show: the press may come
        # before the overlay under the pointer takes pointer events.
        def dragged():
            desk.drag(rect[:2], (rect[0] + rect[2], rect[1] + rect[3]))
            try:
                return wait_for("the selection shown one to one", shown_one_to_one,
                                timeout=5)
            except Failure:
                return None
        wait_for("the dragged selection shown one to one", dragged, timeout=60, interval=0)
        desk.key("Return")
    c = Command(desk, kapto)
    status, err, out = c.run(drag)
    check(status == 0, "kapto --region ended with status %d: %r" % (status, err))
    doubled = s.run(["convert", first, "-crop", "%dx%d+%d+%d" % (rect[2:] + rect[:2]),
                     "+repage", "-sample", "200%", "-depth", "8", "rgb:-"], binary=True)
    check(desk.pixels(out, None) == doubled,
          "the picture is not the dragged pixels enlarged as the screens are composed")

    # The keys move the pointer by a device pixel of the screen it is
    # on: two picture pixels across and down on the enlarged first one.
    def keys():
        desk.key("space")
        desk.key("Right", 3)
        desk.key("Down", 2)
        desk.key("space")
        desk.key("Return")
    status, err, out = c.run(keys)
    check(status == 0, "kapto --region ended with status %d: %r" % (status, err))
    check(s.image_size(out) == (6, 4), "three by two key steps took %dx%d picture pixels, "
          "not three by two device pixels" % s.image_size(out))
    keyed = desk.pixels(out, None)
    check(all(keyed[3 * (y * 6 + x):3 * (y * 6 + x + 1)]
              == keyed[3 * (y // 2 * 2 * 6 + x // 2 * 2):3 * (y // 2 * 2 * 6 + x // 2 * 2 + 1)]
              for y in range(4) for x in range(6)),
          "the keys' selection does not start on a device pixel's first picture pixel")
