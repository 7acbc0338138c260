# SPDX-License-Identifier: GPL-3.0-or-later
"""What every private desktop of the end-to-end tests shares: a folder of
its own that holds its files and the logs of the programs it starts, the
starting of those programs, their stopping (by their ids, in reverse order)
when it closes, the report of their logs, and a screenshot once the screen
has settled.

Each desktop (harness.Desktop on Xvfb, wayland_session.WaylandSession on
sway, gnome_desktop.GnomeDesktop, kde_desktop.KdeDesktop) extends
DesktopBase with how it starts and reads its screen.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from waiting import QUIET, Failure


def processes_of(binary, variable):
    """The ids of the running processes of `binary` whose environment holds
    `variable` ("NAME=value"): one desktop's, detached ones included."""
    binary, mark = os.path.realpath(binary), variable.encode()
    pids = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            if os.path.realpath("/proc/%s/exe" % pid) != binary:
                continue
            with open("/proc/%s/environ" % pid, "rb") as f:
                if mark in f.read().split(b"\0"):
                    pids.append(int(pid))
        except OSError:
            pass
    return pids


def where_shown(screen, size, corner, corner_size):
    """Where (x, y) the RGB bytes `corner` of corner_size (width, rows) are
    shown one to one in the RGB bytes `screen` of `size`, their left edge
    in its first 16 columns (a window's picture, by its frame); None when
    nowhere."""
    (w, h), (width, rows) = size, corner_size
    row = lambda data, stride, cx, cy: data[(cy * stride + cx) * 3:(cy * stride + cx + width) * 3]
    for oy in range(0, h - rows):
        for ox in range(0, 16):
            if all(row(screen, w, ox, oy + i) == row(corner, width, 0, i) for i in range(rows)):
                return (ox, oy)
    return None


class DesktopBase:
    # How much of the end of each log a failure's report shows.
    LOG_TAIL = 2000

    def __init__(self, prefix):
        self.root = tempfile.mkdtemp(prefix=prefix)
        self.processes = []

    # --- programs -----------------------------------------------------------

    def _log_path(self, name):
        """A log file for the next program started, named after it."""
        return os.path.join(self.root, "%s-%d.log" % (name, len(self.processes)))

    def _launch(self, argv, env, log, stdout=None, **kwargs):
        """Starts a program in a session of its own, its output (standard
        error, and standard output unless given) going to the file `log`."""
        with open(log, "wb") as out:
            return subprocess.Popen(argv, env=env, stdout=stdout or out, stderr=out,
                                    start_new_session=True, **kwargs)

    def _running(self):
        """The processes started, in the order they were started."""
        return self.processes

    def _stop_processes(self):
        for process in reversed(self._running()):
            if process.poll() is None:
                process.send_signal(signal.SIGTERM)
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()

    def _remove_root(self):
        shutil.rmtree(self.root, ignore_errors=True)

    def logs(self):
        """What the started programs wrote, for a failure's report."""
        out = []
        for name in sorted(os.listdir(self.root)):
            if name.endswith(".log"):
                with open(os.path.join(self.root, name), errors="replace") as f:
                    out.append("--- %s\n%s" % (name, f.read()[-self.LOG_TAIL:]))
        return "\n".join(out)

    # --- the end ------------------------------------------------------------

    def close(self):
        """Stops every program started, then removes the folder."""
        self._stop_processes()
        self._remove_root()

    def report_failure(self, name):
        """What a desktop keeps of a failed test: its screen, saved to the
        working folder as NAME-failure.png, and its programs' logs, written
        to standard error."""
        try:
            self.screenshot(os.path.join(os.getcwd(), "%s-failure.png" % name))
        except Exception:  # noqa: BLE001 - the report goes on without it
            pass
        sys.stderr.write(self.logs())

    def __enter__(self):
        return self

    def __exit__(self, kind, value, trace):
        if kind is not None:
            self.report_failure(type(self).__name__)
        self.close()

    # --- the screen -----------------------------------------------------------

    def same_pictures(self, a, b, ignore=None):
        """True when the two pictures agree in every pixel, outside the
        rectangle `ignore` (x, y, w, h) when one is given."""
        if ignore:
            x, y, w, h = ignore
            masked = []
            for n, path in enumerate((a, b)):
                out = os.path.join(self.root, "masked-%d.png" % n)
                subprocess.run(["convert", path, "-fill", "black", "-draw",
                                "rectangle %d,%d %d,%d" % (x, y, x + w - 1, y + h - 1), out],
                               check=True)
                masked.append(out)
            a, b = masked
        result = subprocess.run(["compare", "-metric", "AE", a, b, "null:"],
                                capture_output=True, text=True)
        return result.returncode == 0 and result.stderr.strip() == "0"

    def pixels(self, png, crop=None):
        """Raw RGB bytes of a picture file, or of a region (x, y, w, h) of it."""
        argv = ["convert", png]
        if crop:
            argv += ["-crop", "%dx%d+%d+%d" % (crop[2], crop[3], crop[0], crop[1]), "+repage"]
        return subprocess.run(argv + ["-depth", "8", "rgb:-"], capture_output=True,
                              check=True).stdout

    def steady_screen(self, path, quiet=QUIET):
        """A screenshot (self.screenshot(path)) once the screen has stayed
        the same for `quiet` seconds: drawing has ended, menus have gone."""
        last = self.screenshot(path + ".0.png")
        since = time.monotonic()
        end = since + 60

        def settled():
            nonlocal since
            begun = time.monotonic()
            now = self.screenshot(path)
            if not self.same_pictures(last, now):
                os.replace(now, last)
                since = time.monotonic()
                return False
            return begun - since >= quiet
        while not settled():
            if time.monotonic() > end:
                raise Failure("timed out waiting for a steady screen")
            time.sleep(0.1)
        os.replace(last, path)
        return path
