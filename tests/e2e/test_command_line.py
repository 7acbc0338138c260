# SPDX-License-Identifier: GPL-3.0-or-later
"""The kapto binary before its window: --help and --version, and a start
without a desktop. None of these needs a display. KAPTO_VERSION in the
environment is the version kapto must say (ctest sets it).
"""

import os
import subprocess

import pytest

pytestmark = pytest.mark.group("command_line")

NO_DESKTOP = "kapto: needs an X11 or Wayland desktop and found none"


@pytest.fixture(scope="module")
def run(kapto):
    """run(args, **env): kapto with no desktop in its environment, plus `env`."""
    environment = {k: v for k, v in os.environ.items()
                   if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}

    def run(args, **env):
        return subprocess.run([kapto] + args, env=dict(environment, **env), capture_output=True,
                              text=True, timeout=30)
    return run


def test_options_are_answered_without_a_desktop(run):
    version = "kapto %s\n" % os.environ["KAPTO_VERSION"]
    cases = [
        (["--version"], version),
        (["-v"], version),
        (["--unknown", "picture.png", "--version"], version),
        (["--desktop", "--version"], version),
    ]
    for args, out in cases:
        result = run(args)
        assert (result.returncode, result.stdout, result.stderr) == (0, out, ""), args
    for args in (["--help"], ["-h"], ["--help-all"]):
        result = run(args)
        assert (result.returncode, result.stderr) == (0, ""), args
        assert "Usage:" in result.stdout, args
        assert "--version" in result.stdout, args


def test_without_a_desktop_one_line_and_status_1(run):
    cases = [
        ([], {}),
        (["--desktop", "--output", "picture.png"], {}),
        (["--list-screens"], {}),
        ([], {"DISPLAY": "", "WAYLAND_DISPLAY": ""}),
    ]
    for args, env in cases:
        result = run(args, **env)
        assert result.returncode == 1, (args, env)  # not killed by a signal
        assert result.stdout == "", (args, env)
        lines = result.stderr.splitlines()
        assert len(lines) == 1, (args, env, result.stderr)
        assert lines[0].startswith(NO_DESKTOP), (args, env, lines[0])


def test_a_malformed_command_line_is_refused_before_the_desktop(run):
    """Status 2 and one line, with or without a desktop: nothing starts."""
    for args in (["--unknown"], ["picture.png"], ["--region", "1,2,3x0"],
                 ["--desktop", "--all-screens"], ["--delay", "5"]):
        result = run(args)
        assert (result.returncode, result.stdout) == (2, ""), args
        lines = result.stderr.splitlines()
        assert len(lines) == 1, (args, result.stderr)
        assert lines[0].startswith("kapto: "), (args, lines[0])


def test_a_message_of_the_layers_below_in_the_users_language(run):
    """A capture stopped by the platform layer's own English text says it
    in the user's language; without a translation for it, as it is."""
    cases = [
        ("", 'kapto: KAPTO_CAPTURE must be x11, screencopy, kwin or portal, not "none"'),
        ("de", "kapto: KAPTO_CAPTURE muss x11, screencopy, kwin oder portal sein, "
               "nicht \u201enone\u201c"),
        ("xx_YY", 'kapto: KAPTO_CAPTURE must be x11, screencopy, kwin or portal, not "none"'),
    ]
    for language, line in cases:
        # A desktop in name only: the capture stops before it is asked.
        result = run(["--desktop", "--output", "unwritten.png"], DISPLAY=":0",
                     QT_QPA_PLATFORM="offscreen", KAPTO_CAPTURE="none",
                     LANGUAGE=language, LANG="C.UTF-8")
        assert (result.returncode, result.stdout) == (1, ""), language
        # Qt's own warnings (no XDG_RUNTIME_DIR) may come before it.
        said = [s for s in result.stderr.splitlines() if s.startswith("kapto: ")]
        assert said == [line], (language, result.stderr)


def test_help_tells_every_mode_and_status(run):
    out = run(["--help"]).stdout
    for word in ("--desktop", "--window", "--all-screens", "--screen", "--region",
                 "--delay", "--pointer", "--output", "--clipboard", "--list-screens",
                 "Exit status", "4 the file could not be written"):
        assert word in out
    assert "select-region" not in out
