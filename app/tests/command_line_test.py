#!/usr/bin/env python3
"""The kapto binary before its window: --help and --version, and a start
without a desktop. None of these needs a display.

    command_line_test.py    (KAPTO names the binary, KAPTO_VERSION its version)
"""

import os
import subprocess
import sys
import unittest

NO_DESKTOP = "kapto: needs an X11 or Wayland desktop and found none"


def run(args, **env):
    """Runs kapto with no desktop in its environment, plus `env`."""
    environment = {k: v for k, v in os.environ.items()
                   if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    environment.update(env)
    return subprocess.run([os.environ["KAPTO"]] + args, env=environment, capture_output=True,
                          text=True, timeout=30)


class CommandLine(unittest.TestCase):
    def test_options_are_answered_without_a_desktop(self):
        version = "kapto %s\n" % os.environ["KAPTO_VERSION"]
        cases = [
            (["--version"], version),
            (["-v"], version),
            (["--unknown", "picture.png", "--version"], version),
        ]
        for args, out in cases:
            with self.subTest(args=args):
                result = run(args)
                self.assertEqual((result.returncode, result.stdout, result.stderr), (0, out, ""))
        for args in (["--help"], ["-h"], ["--help-all"]):
            with self.subTest(args=args):
                result = run(args)
                self.assertEqual((result.returncode, result.stderr), (0, ""))
                self.assertIn("Usage:", result.stdout)
                self.assertIn("--version", result.stdout)

    def test_without_a_desktop_one_line_and_status_1(self):
        cases = [
            ([], {}),
            (["--unknown", "picture.png"], {}),
            ([], {"DISPLAY": "", "WAYLAND_DISPLAY": ""}),
        ]
        for args, env in cases:
            with self.subTest(args=args, env=env):
                result = run(args, **env)
                self.assertEqual(result.returncode, 1)  # not killed by a signal
                self.assertEqual(result.stdout, "")
                lines = result.stderr.splitlines()
                self.assertEqual(len(lines), 1, result.stderr)
                self.assertTrue(lines[0].startswith(NO_DESKTOP), lines[0])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
