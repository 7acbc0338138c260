# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end tests of kapto's capture modes from the command line on X11.

Each test starts one private X desktop
(harness.py: Xvfb with openbox, or without a window manager; or Xorg with
its dummy driver split into two monitors) and runs every case that fits it
there. Pictures are compared with the X server's own root image.
"""

import os
import resource
import signal
import subprocess
import time

import pytest

from harness import SCREEN, wait_for
from waiting import check

pytestmark = [pytest.mark.group("capture_modes"), pytest.mark.time_limit(300)]


def kapto(d, *args, limit_file_size=None, **kwargs):
    """Runs kapto with `args` to its end: (status, stdout bytes, stderr text)."""
    def limits():
        if limit_file_size is not None:
            # A write beyond the limit fails (EFBIG) instead of killing.
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (limit_file_size, limit_file_size))
    result = subprocess.run([d.kapto_binary] + list(args), env=d.env, capture_output=True,
                            timeout=60, preexec_fn=limits, **kwargs)
    return result.returncode, result.stdout, result.stderr.decode(errors="replace")


def succeeds(d, *args):
    status, out, err = kapto(d, *args)
    check(status == 0 and err == "", "kapto %s: status %d, %r" % (" ".join(args), status, err))
    return out


def rgb(d, path, crop=None):
    """A picture file's pixels as RGB bytes (all of it by default)."""
    argv = ["convert", path]
    if crop:
        argv += ["-crop", "%dx%d+%d+%d" % (crop[2], crop[3], crop[0], crop[1]), "+repage"]
    return d.run(argv + ["-depth", "8", "rgb:-"], binary=True)


def size(d, path):
    return tuple(int(v) for v in d.run(["identify", "-format", "%w %h", path]).split())


def same_as_screen(d, path, crop, what):
    """The picture equals `crop` (x, y, w, h) of the screen, pixel for pixel."""
    check(size(d, path) == crop[2:], "%s: size %s, not %s" % (what, size(d, path), crop[2:]))
    check(rgb(d, path) == d.grab(crop), "%s: the pixels differ from the screen's" % what)


def in_root(d, name):
    return os.path.join(d.root, name)


def usage_and_failure_statuses(d):
    """Every refusal: its status, one line on standard error, nothing on
    standard output, no file."""
    target = in_root(d, "never.png")
    cases = [
        (["--bogus"], 2, "bogus"),
        (["--desktop", "--window"], 2, "choose one"),
        (["--region", "10,10,0x5"], 2, "--region needs"),
        (["--region", "10,10"], 2, "--region needs"),
        (["--delay", "61", "--desktop"], 2, "--delay"),
        (["--desktop", "--output", in_root(d, "picture.tiff")], 2, ".png"),
        (["--pointer"], 2, "say what to capture"),
        (["--desktop", "stray"], 2, "unexpected argument"),
        (["--screen", "NO-SUCH-SCREEN"], 1, "no screen called \"NO-SUCH-SCREEN\""),
    ]
    for args, status, message in cases:
        got, out, err = kapto(d, *args, "--output", target) if status == 1 else kapto(d, *args)
        lines = err.splitlines()
        check((got, out) == (status, b""), "%s: status %d, stdout %r" % (args, got, out[:80]))
        check(len(lines) == 1 and message in lines[0], "%s: stderr %r" % (args, err))
        check(not os.path.exists(target), "%s wrote a file" % args)


def not_written_keeps_the_old_file(d):
    """A write that fails half-way: status 4, the old file as it was."""
    path = in_root(d, "old.png")
    with open(path, "wb") as f:
        f.write(b"the old file")
    status, out, err = kapto(d, "--desktop", "--output", path, limit_file_size=4096)
    check(status == 4, "status %d (%r), not 4" % (status, err))
    check(len(err.splitlines()) >= 1 and out == b"", "messages: %r %r" % (out, err))
    with open(path, "rb") as f:
        check(f.read() == b"the old file", "the old file changed")
    check(os.listdir(d.root).count("old.png") == 1 and
          not [n for n in os.listdir(d.root) if n.startswith("old.png") and n != "old.png"],
          "a temporary file was left: %s" % os.listdir(d.root))


def unwritable_pictures_folder(d):
    """No file can be made in the pictures folder: status 4, and the
    system's reason on a line after the message."""
    folder = "/sys"  # not even root may make a file there
    try:
        os.close(os.open(os.path.join(folder, "kapto-probe.png"),
                         os.O_WRONLY | os.O_CREAT | os.O_EXCL))
        pytest.fail("a file could be made in %s" % folder)
    except OSError as e:
        reason = e.strerror
    dirs = os.path.join(d.env["XDG_CONFIG_HOME"], "user-dirs.dirs")
    with open(dirs, "w") as f:
        f.write('XDG_PICTURES_DIR="%s"\n' % folder)
    try:
        status, out, err = kapto(d, "--desktop")
    finally:
        os.remove(dirs)
    lines = err.splitlines()
    check((status, out, len(lines)) == (4, b"", 2), "status %d, %r %r" % (status, out, err))
    check(lines[0].startswith("kapto: Cannot create file %s/kapto-" % folder) and
          lines[1].startswith("kapto: %s/kapto-" % folder) and
          lines[1].endswith(".png: " + reason), "messages: %r" % err)


def modes_equal_the_screen(d, screens):
    """--desktop, --all-screens, --screen, --region against the root image;
    `screens` maps names to (x, y, w, h), the first one primary."""
    primary = next(iter(screens.values()))
    whole = (0, 0) + (max(x + w for x, y, w, h in screens.values()),
                      max(y + h for x, y, w, h in screens.values()))
    cases = [(["--desktop"], primary), (["--all-screens"], whole)]
    cases += [(["--screen", name], crop) for name, crop in screens.items()]
    cases += [(["--region", "%d,%d,%dx%d" % (x, y, w, h)], (x, y, w, h))
              for (x, y, w, h) in [(0, 0, 1, 1), (13, 7, 301, 211),
                                   (whole[2] - 50, whole[3] - 40, 50, 40)]]
    for args, crop in cases:
        path = in_root(d, "mode.png")
        succeeds(d, *args, "--output", path)
        same_as_screen(d, path, crop, " ".join(args))

    # Beyond the screen: black there, the screen's pixels where it lies.
    x, y = whole[2] - 20, whole[3] - 10
    path = in_root(d, "beyond.png")
    succeeds(d, "--region", "%d,%d,40x30" % (x, y), "--output", path)
    check(rgb(d, path, (0, 0, 20, 10)) == d.grab((x, y, 20, 10)), "the part on the screen")
    outside = rgb(d, path, (20, 0, 20, 30)) + rgb(d, path, (0, 10, 20, 20))
    check(outside == bytes(len(outside)), "the part off the screen is not black")


def outputs(d):
    """--output - is the file's picture; the extension chooses the format;
    without --output each run makes a new file in the pictures folder."""
    path = in_root(d, "desktop.png")
    succeeds(d, "--desktop", "--output", path)
    piped = in_root(d, "piped.png")
    with open(piped, "wb") as f:
        f.write(succeeds(d, "--desktop", "--output", "-"))
    check(rgb(d, piped) == rgb(d, path), "--output - differs from the file")

    magics = {"shot.PNG": b"\x89PNG", "shot.jpg": b"\xff\xd8\xff", "shot.jpeg": b"\xff\xd8\xff",
              "shot.bmp": b"BM", "shot.gif": b"GIF87a"}
    for name, magic in magics.items():
        out = in_root(d, name)
        succeeds(d, "--desktop", "--output", out)
        with open(out, "rb") as f:
            check(f.read(len(magic)) == magic, "%s is not in its format" % name)
        check(size(d, out) == SCREEN, "%s: size %s" % (name, size(d, out)))
    check(rgb(d, in_root(d, "shot.bmp")) == rgb(d, path), "the BMP's pixels differ")

    pictures = os.path.join(d.env["HOME"], "Pictures")
    check(not os.path.exists(pictures), "the pictures folder is there before")
    made = [succeeds(d, "--desktop").decode().strip() for _ in range(2)]
    check(len(set(made)) == 2, "two runs named one file: %s" % made)
    for p in made:
        check(os.path.dirname(p) == pictures and p.endswith(".png"), "saved as %s" % p)
        same_as_screen(d, p, (0, 0) + SCREEN, p)


def delay_waits(d, backdrop):
    """--delay: the picture shows what the screen shows after it. The
    backdrop is taken away once kapto has started; the picture must not
    show it."""
    path = in_root(d, "delayed.png")
    before = d.grab((0, 0, 8, 8))
    run = subprocess.Popen([d.kapto_binary, "--delay", "4", "--desktop", "--output", path],
                           env=d.env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    d.xdotool("windowunmap", "--sync", backdrop)
    changed = d.grab((0, 0, 8, 8))
    check(changed != before, "the screen did not change")
    check(run.poll() is None, "kapto ended before the screen changed: no delay to test")
    check(run.wait(60) == 0, "kapto --delay failed: %r" % run.stderr.read())
    check(rgb(d, path, (0, 0, 8, 8)) == changed, "the picture was taken before the delay ended")


def pointer_shown(d):
    """--pointer draws the pointer where it is, and nothing elsewhere."""
    d.move_pointer(200, 150)
    plain, shown = in_root(d, "plain.png"), in_root(d, "pointer.png")
    succeeds(d, "--region", "160,110,100x100", "--output", plain)
    succeeds(d, "--region", "160,110,100x100", "--pointer", "--output", shown)
    check(rgb(d, plain) == d.grab((160, 110, 100, 100)), "the plain picture is not the screen")
    # The pointer is at (40, 40) of the pictures; a pointer picture is at
    # most 32 pixels from its hot spot.
    check(rgb(d, shown, (30, 30, 20, 20)) != rgb(d, plain, (30, 30, 20, 20)),
          "no pointer at the pointer's place")
    check(rgb(d, shown, (0, 0, 100, 8)) == rgb(d, plain, (0, 0, 100, 8)),
          "the pointer drawn away from its place")


def list_screens(d, expected):
    lines = succeeds(d, "--list-screens").decode().splitlines()
    check(lines == expected, "--list-screens says %s, not %s" % (lines, expected))


def test_x11_command_line(xvfb):
    """Xvfb with openbox and a backdrop: every mode, output and status."""
    d = xvfb(tray=False)
    name = succeeds(d, "--list-screens").decode().split()[0]
    list_screens(d, ["%s %dx%d+0+0 scale 1 primary" % ((name,) + SCREEN)])
    modes_equal_the_screen(d, {name: (0, 0) + SCREEN})
    outputs(d)
    usage_and_failure_statuses(d)
    not_written_keeps_the_old_file(d)
    unwritable_pictures_folder(d)
    pointer_shown(d)
    # The window in front is the backdrop, the only one.
    backdrop = d.search("--name", "^kapto-backdrop$")[0]
    d.xdotool("windowactivate", "--sync", backdrop)
    path = in_root(d, "window.png")
    succeeds(d, "--window", "--output", path)
    x, y, w, h = d.outer(backdrop)
    crop = (max(x, 0), max(y, 0), min(x + w, SCREEN[0]) - max(x, 0),
            min(y + h, SCREEN[1]) - max(y, 0))
    same_as_screen(d, path, crop, "--window")
    delay_waits(d, backdrop)


def test_x11_without_window_manager(xvfb):
    """Bare Xvfb: the desktop still equals the screen; the window in front is
    the one keys go to, under the pointer (the focus is PointerRoot): the
    backdrop, which covers the screen. (Nothing in front: see
    test_x11_edges.py.)"""
    d = xvfb(tray=False, wm=False)
    modes_equal_the_screen(d, {succeeds(d, "--list-screens").decode().split()[0]:
                               (0, 0) + SCREEN})
    d.move_pointer(SCREEN[0] // 2, SCREEN[1] // 2)
    path = in_root(d, "window.png")
    succeeds(d, "--window", "--output", path)
    same_as_screen(d, path, (0, 0) + SCREEN, "--window without a window manager")


def capture_from_menu(d, *keys):
    """Capture > the item `keys` lead to (from DeskTop, the first); waits
    until the window has hidden and come back; returns the picture, copied."""
    d.xdotool("windowactivate", "--sync", d.main)
    d.menu_key("alt+e", "Right")  # Edit, then Capture with DeskTop highlighted
    *moves, last = keys
    if moves:
        d.key(*moves)
    if last == "Right":
        d.menu_key("Right")
        d.choose("Return")
    else:
        d.choose(last)
    wait_for("the window hidden for the capture", lambda: not d.is_viewable(d.main))
    wait_for("the window back after the capture", lambda: d.is_viewable(d.main), timeout=90)
    d.xdotool("windowactivate", "--sync", d.main)
    d.key("ctrl+c")
    path = in_root(d, "copied-%d.png" % time.monotonic_ns())
    with open(path, "wb") as f:
        f.write(d.clipboard("image/png", b"\x89PNG\r\n\x1a\n"))
    return path


def test_x11_window_items(xvfb):
    """The window's All Screens and Screen items give the screen; the Delay
    setting is kept and the picture is taken after it."""
    d = xvfb(tray=False)
    d.start_kapto()
    x, y, w, h = d.outer(d.main)
    left_of_window = (0, 0, x, SCREEN[1])  # the screen there stays as it is
    before = d.grab(left_of_window)
    for what, keys in (("All Screens", ("Down", "Down", "Down", "Return")),
                       ("Screen > the first", ("Down", "Down", "Down", "Down", "Right"))):
        picture = capture_from_menu(d, *keys)
        check(size(d, picture) == SCREEN, "%s: a picture of %s" % (what, size(d, picture)))
        check(rgb(d, picture, left_of_window) == before, "%s differs from the screen" % what)

    # Delay > 3 Seconds: kept at once, then waited for after the pause.
    d.xdotool("windowactivate", "--sync", d.main)
    d.menu_key("alt+e", "Right")
    d.key("Down", "Down", "Down", "Down", "Down")
    d.menu_key("Right")
    d.choose("Down", "Down", "Down", "Return")
    wait_for("the delay stored", lambda: d.stored_placement().get("CaptureDelay") == "3")
    backdrop = d.search("--name", "^kapto-backdrop$")[0]
    started = time.monotonic()
    d.xdotool("windowactivate", "--sync", d.main)
    d.menu_key("alt+e", "Right")
    d.choose("Return")  # DeskTop
    wait_for("the window hidden for the capture", lambda: not d.is_viewable(d.main))
    d.xdotool("windowunmap", "--sync", backdrop)
    changed = d.grab(left_of_window)
    wait_for("the window back after the capture", lambda: d.is_viewable(d.main), timeout=90)
    took = time.monotonic() - started
    check(took >= 2.5 + 3, "the capture took %.1f s: no room for its pause and delay" % took)
    d.xdotool("windowactivate", "--sync", d.main)
    d.key("ctrl+c")
    path = in_root(d, "delayed-window.png")
    with open(path, "wb") as f:
        f.write(d.clipboard("image/png", b"\x89PNG\r\n\x1a\n"))
    check(rgb(d, path, left_of_window) == changed, "the picture was taken before the change")


def test_x11_two_monitors(two_monitors):
    """Two monitors on one X screen: each by name, all, the primary."""
    d = two_monitors(tray=False, wm=False)
    list_screens(d, ["LEFT 800x600+0+0 scale 1 primary", "RIGHT 800x600+800+0 scale 1"])
    check(d.grab((0, 0, 800, 600)) != d.grab((800, 0, 800, 600)), "the halves look alike")
    modes_equal_the_screen(d, {"LEFT": (0, 0, 800, 600), "RIGHT": (800, 0, 800, 600)})
