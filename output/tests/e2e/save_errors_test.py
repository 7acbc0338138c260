# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end: what the real kapto on Xvfb says when an export cannot be
saved. Each message keeps its first line and says on a line of its own
what the system said and the path: a folder that may not be written, a
folder that does not exist, a file that may not be written, a full disk.

The message is read as a screen reader reads it, over the accessibility
bus (shown_message.py). As root, kapto runs without the capabilities that
let root write anywhere, so that a read-only folder or file refuses it as
it refuses a user; the full disk is a small file system mounted in a mount
namespace of the test's own, and needs root (its cases are left out
without).

    save_errors_test.py    (KAPTO names the program)
"""

import ctypes
import os
import subprocess

from session import KaptoSession, main, wait_for

HERE = os.path.dirname(os.path.abspath(__file__))
SYSTEM_PYTHON = "/usr/bin/python3"
CLONE_NEWNS = 0x00020000
# File > Export Image: the item of each format.
GIF, BMP, JPG, PNG = 0, 1, 2, 3
DISK_BYTES = 64 * 1024


def private_mounts():
    """Moves the test (and what it starts) into a mount namespace of its
    own; False where that is not allowed."""
    if os.geteuid() != 0:
        return False
    libc = ctypes.CDLL("libc.so.6", use_errno=True)
    if libc.unshare(CLONE_NEWNS) != 0:
        return False
    return subprocess.run(["mount", "--make-rprivate", "/"]).returncode == 0


class SaveErrorsTest(KaptoSession):
    @classmethod
    def setUpClass(cls):
        cls.can_mount = private_mounts()

    def before_kapto(self):
        d = self.desktop
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address"],
                               env=d.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                               start_new_session=True)
        d.processes.append(bus)
        d.env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().decode().strip()
        d.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        if os.geteuid() == 0:
            wrapper = os.path.join(d.root, "bin", "kapto-without-root-powers")
            with open(wrapper, "w") as f:
                f.write("#!/bin/sh\nexec setpriv --inh-caps=-dac_override,-dac_read_search "
                        "--bounding-set=-dac_override,-dac_read_search %s \"$@\"\n"
                        % d.kapto_binary)
            os.chmod(wrapper, 0o755)
            d.kapto_binary = wrapper

    def shown_message(self):
        out = subprocess.run([SYSTEM_PYTHON, os.path.join(HERE, "shown_message.py"), "Kapto"],
                             env=self.desktop.env, capture_output=True, text=True, timeout=60)
        return out.stdout.strip()

    def save_over(self, path):
        """Types `path` into the save dialog and confirms, replacing the
        file that is there."""
        d = self.desktop
        dialog = d.wait_for_window("^Save As$")
        wait_for("the dialog focused", lambda: d.xdotool("getactivewindow").strip() == str(dialog))
        d.xdotool("type", "--window", dialog, "--delay", "5", path)
        d.key("Return")
        prompt = wait_for("the prompt to replace the file", lambda: [
            w for w in d.windows_titled("^Save As$") if w != dialog])
        d.xdotool("windowactivate", "--sync", prompt[0])
        d.key("alt+y")
        wait_for("the dialog to close", lambda: not d.windows_titled("^Save As$"))

    def full_disk(self):
        """A folder on a file system with a few kilobytes left."""
        folder = os.path.join(self.dir, "full")
        os.makedirs(folder)
        subprocess.run(["mount", "-t", "tmpfs", "-o", "size=%d" % DISK_BYTES, "tmpfs", folder],
                       check=True)
        self.addCleanup(subprocess.run, ["umount", "-l", folder])
        filler = os.path.join(folder, "filler")
        fd = os.open(filler, os.O_WRONLY | os.O_CREAT, 0o644)
        try:
            while os.write(fd, b"f" * 4096):
                pass
        except OSError:  # full
            pass
        finally:
            os.close(fd)
        os.truncate(filler, os.path.getsize(filler) - 8192)
        return folder

    def test_messages_say_why(self):
        self.capture_desktop()
        read_only = os.path.join(self.dir, "read-only")
        os.makedirs(read_only, mode=0o555)
        os.chmod(read_only, 0o555)
        missing = os.path.join(self.dir, "missing")
        locked = os.path.join(self.dir, "locked")
        denied, absent = "Permission denied", "No such file or directory"

        def cannot_create(path, why):
            return ["Cannot create file %s." % path, "%s: %s." % (path, why)]

        def jpeg(path, why):
            return ["Unable To save jpg file", "%s: %s" % (path, why)]

        # (what, format, path, the file is there already, the message's lines)
        cases = [
            ("JPEG, read-only folder", JPG, os.path.join(read_only, "a.jpg"), False,
             jpeg(os.path.join(read_only, "a.jpg"), denied)),
            ("JPEG, missing folder", JPG, os.path.join(missing, "b.jpg"), False,
             jpeg(os.path.join(missing, "b.jpg"), absent)),
            ("JPEG, read-only file", JPG, locked + ".jpg", True, jpeg(locked + ".jpg", denied)),
            ("BMP, read-only folder", BMP, os.path.join(read_only, "c.bmp"), False,
             cannot_create(os.path.join(read_only, "c.bmp"), denied)),
            ("GIF, missing folder", GIF, os.path.join(missing, "d.gif"), False,
             cannot_create(os.path.join(missing, "d.gif"), absent)),
            ("PNG, read-only file", PNG, locked + ".png", True,
             cannot_create(locked + ".png", denied)),
        ]
        if self.can_mount:
            full = self.full_disk()
            nospace = "No space left on device"
            for what, item, name in (("GIF", GIF, "e.gif"), ("BMP", BMP, "f.bmp"),
                                     ("PNG", PNG, "g.png"), ("JPEG", JPG, "h.jpg")):
                path = os.path.join(full, name)
                lines = (jpeg(path, nospace) if item == JPG else
                         ["Stream write error.", "%s: %s." % (path, nospace)])
                cases.append((what + ", full disk", item, path, False, lines))
        for ext in ("jpg", "png"):
            with open(locked + "." + ext, "wb") as f:
                f.write(b"old")
            os.chmod(locked + "." + ext, 0o444)

        failures = []
        for what, item, path, exists, lines in cases:
            self.export_from_file_menu(item)
            if exists:
                self.save_over(path)
            else:
                self.save_as(path)
            shown = wait_for("the message of " + what, self.shown_message)
            if shown.splitlines() != lines:
                failures.append("%s: shown %r, not %r" % (what, shown, "\n".join(lines)))
            self.dismiss_error_report()
            self.assertIsNone(self.desktop.kapto.poll(), "kapto ended")
        for ext in ("jpg", "png"):
            with open(locked + "." + ext, "rb") as f:
                self.assertEqual(f.read(), b"old", "the read-only file changed")
        self.assertEqual(failures, [])


if __name__ == "__main__":
    main()
