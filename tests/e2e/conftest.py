# SPDX-License-Identifier: GPL-3.0-or-later
"""The end-to-end suite's runner: the programs under test (command-line
options), a fixture per private desktop, the markers that become ctest
labels, and the list ctest registers the tests from.

    pytest tests/e2e --kapto PATH [--plain-window PATH ...] [NODE ID...]
    pytest tests/e2e --collect-only -q --ctest-list FILE

A test's ctest name is "e2e." or "wayland." (with "gnome." or "kde." after
it when so marked), its module's group when it has one, then the test's
name without "test_": test_kapto.py::test_about_box is e2e.about_box,
test_clipboard_kde.py::test_outlives_the_window (wayland, kde, group
clipboard) is wayland.kde.clipboard.outlives_the_window. Its labels are
"e2e" and its markers of LABELS; its time limit time_limit's, or
TIME_LIMIT seconds.

A desktop fixture is a factory: `d = xvfb(tray=False)` starts one with
those options; every desktop a test opened is closed after it, and when
the test failed, its screen is saved to the working folder and its
programs' logs go to standard error first.
"""

import os
import types

import pytest

LABELS = ("wayland", "gnome", "kde", "accessibility")
TIME_LIMIT = 180
# The exit status ctest counts as skipped (SKIP_RETURN_CODE): a run whose
# every test was skipped ends with it.
SKIPPED = 77
PROGRAMS = {
    "kapto": "the kapto binary",
    "plain_window": "a window of one colour (plain_window.cpp)",
    "pointer": "the wlr virtual pointer (wl_pointer.c)",
    "kde_input": "KWin's fake-input helper (kde_input.c)",
    "clipboard_tool": "the clipboard helper (clipboard_tool.c)",
    "region_driver": "the region selection driver (region_driver.cpp)",
}
MARKERS = [
    "wayland: runs on a headless Wayland desktop (ctest label wayland)",
    "gnome: runs on headless GNOME Shell (ctest label gnome)",
    "kde: runs on headless KWin (ctest label kde)",
    "accessibility: reads kapto over the accessibility bus (ctest label accessibility)",
    "group(name): a part of the ctest name after the desktop, for a module's tests",
    "time_limit(seconds): ctest's timeout for the test",
]
_FAILED = pytest.StashKey[bool]()


def pytest_addoption(parser):
    for name, what in PROGRAMS.items():
        parser.addoption("--" + name.replace("_", "-"), help=what)
    parser.addoption("--shots", help="where test_screenshots writes the README's pictures")
    parser.addoption("--ctest-list", metavar="FILE",
                     help="write the collected tests for ctest, one a line: "
                          "NAME|NODE ID|LABELS (by commas)|TIME LIMIT")


def pytest_configure(config):
    for line in MARKERS:
        config.addinivalue_line("markers", line)


# --- ctest ------------------------------------------------------------------

def ctest_name(item):
    marked = {m.name for m in item.iter_markers()}
    parts = ["wayland"] if "wayland" in marked else ["e2e"]
    parts += [label for label in ("gnome", "kde") if label in marked]
    group = item.get_closest_marker("group")
    if group:
        parts.append(group.args[0])
    parts.append(item.name[len("test_"):])
    return ".".join(parts)


def ctest_entry(item):
    marked = {m.name for m in item.iter_markers()}
    labels = ["e2e"] + [label for label in LABELS if label in marked]
    limit = item.get_closest_marker("time_limit")
    return "|".join((ctest_name(item), item.nodeid, ",".join(labels),
                     str(limit.args[0] if limit else TIME_LIMIT)))


def pytest_collection_finish(session):
    path = session.config.getoption("ctest_list")
    if not path:
        return
    names = {}
    for item in session.items:
        names.setdefault(ctest_name(item), []).append(item.nodeid)
    twice = {name: ids for name, ids in names.items() if len(ids) > 1}
    if twice:
        raise pytest.UsageError("tests sharing a ctest name: %r" % twice)
    with open(path, "w") as f:
        f.writelines(ctest_entry(item) + "\n" for item in session.items)


@pytest.hookimpl(trylast=True)
def pytest_sessionfinish(session, exitstatus):
    reporter = session.config.pluginmanager.get_plugin("terminalreporter")
    if (exitstatus == pytest.ExitCode.OK and reporter and reporter.stats.get("skipped")
            and not reporter.stats.get("passed")):
        session.exitstatus = SKIPPED


# --- programs -----------------------------------------------------------------

@pytest.fixture(scope="session")
def programs(request):
    """The paths of the programs given on the command line (None where one
    is not), symbolic links resolved: KWin authorises a program by its real
    path."""
    def path(name):
        value = request.config.getoption(name)
        return os.path.realpath(value) if value else None
    return types.SimpleNamespace(**{name: path(name) for name in PROGRAMS},
                                 shots=request.config.getoption("shots"))


def _program(name):
    def given(programs):
        path = getattr(programs, name)
        if not path:
            pytest.fail("--%s is not given" % name.replace("_", "-"))
        return path
    given.__doc__ = "The path of %s." % PROGRAMS[name]
    given.__name__ = name
    return pytest.fixture(scope="session")(given)


kapto, plain_window, pointer, kde_input, clipboard_tool, region_driver = (
    _program(name) for name in PROGRAMS)


# --- desktops -----------------------------------------------------------------

@pytest.hookimpl(hookwrapper=True)
def pytest_runtest_makereport(item, call):
    report = (yield).get_result()
    if report.failed:
        item.stash[_FAILED] = True


def _opener(request, make):
    """A factory of desktops made by make(**options), each closed after the
    test (reported first when it failed)."""
    opened = []

    def open_desktop(**options):
        desktop = make(**options)
        opened.append(desktop)
        return desktop
    yield open_desktop
    failed = request.node.stash.get(_FAILED, False)
    for n, desktop in reversed(list(enumerate(opened))):
        try:
            if failed:
                desktop.report_failure("%s-%d" % (request.node.name, n))
        finally:
            desktop.close()


@pytest.fixture
def xvfb(request, kapto):
    """Xvfb with openbox, a tray host and a backdrop (harness.Desktop)."""
    from harness import Desktop
    yield from _opener(request, lambda **options: Desktop(kapto, **options))


@pytest.fixture
def two_monitors(request, kapto):
    """Xorg's dummy driver, its screen split into two monitors (harness.TwoMonitors)."""
    from harness import TwoMonitors
    yield from _opener(request, lambda **options: TwoMonitors(kapto, **options))


@pytest.fixture
def sway(request):
    """Headless sway with the portals (wayland_session.WaylandSession)."""
    from wayland_session import WaylandSession
    yield from _opener(request, WaylandSession)


@pytest.fixture
def gnome(request):
    """Headless GNOME Shell with the portal (gnome_desktop.GnomeDesktop)."""
    from gnome_desktop import GnomeDesktop
    yield from _opener(request, GnomeDesktop)


@pytest.fixture
def kwin(request):
    """Headless KWin (kde_desktop.KdeDesktop)."""
    from kde_desktop import KdeDesktop
    yield from _opener(request, KdeDesktop)


@pytest.fixture
def d(xvfb):
    """The usual X desktop: Xvfb with openbox, trayer and the backdrop."""
    return xvfb()
