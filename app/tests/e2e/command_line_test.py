#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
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
            (["--desktop", "--version"], version),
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
            (["--desktop", "--output", "picture.png"], {}),
            (["--list-screens"], {}),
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

    def test_a_malformed_command_line_is_refused_before_the_desktop(self):
        """Status 2 and one line, with or without a desktop: nothing starts."""
        for args in (["--unknown"], ["picture.png"], ["--region", "1,2,3x0"],
                     ["--desktop", "--all-screens"], ["--delay", "5"]):
            with self.subTest(args=args):
                result = run(args)
                self.assertEqual((result.returncode, result.stdout), (2, ""))
                lines = result.stderr.splitlines()
                self.assertEqual(len(lines), 1, result.stderr)
                self.assertTrue(lines[0].startswith("kapto: "), lines[0])

    def test_a_message_of_the_layers_below_in_the_users_language(self):
        """A capture stopped by the platform layer's own English text says it
        in the user's language; without a translation for it, as it is."""
        cases = [
            ("", 'kapto: KAPTO_CAPTURE must be x11, screencopy, kwin or portal, not "none"'),
            ("de", "kapto: KAPTO_CAPTURE muss x11, screencopy, kwin oder portal sein, "
                   "nicht \u201enone\u201c"),
            ("xx_YY", 'kapto: KAPTO_CAPTURE must be x11, screencopy, kwin or portal, not "none"'),
        ]
        for language, line in cases:
            with self.subTest(language=language):
                # A desktop in name only: the capture stops before it is asked.
                result = run(["--desktop", "--output", "unwritten.png"], DISPLAY=":0",
                             QT_QPA_PLATFORM="offscreen", KAPTO_CAPTURE="none",
                             LANGUAGE=language, LANG="C.UTF-8")
                self.assertEqual((result.returncode, result.stdout), (1, ""))
                # Qt's own warnings (no XDG_RUNTIME_DIR) may come before it.
                said = [s for s in result.stderr.splitlines() if s.startswith("kapto: ")]
                self.assertEqual(said, [line], result.stderr)

    def test_help_tells_every_mode_and_status(self):
        out = run(["--help"]).stdout
        for word in ("--desktop", "--window", "--all-screens", "--screen", "--region",
                     "--delay", "--pointer", "--output", "--clipboard", "--list-screens",
                     "Exit status", "4 the file could not be written"):
            self.assertIn(word, out)
        self.assertNotIn("select-region", out)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
