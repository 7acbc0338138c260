# SPDX-License-Identifier: GPL-3.0-or-later
"""Kapto as a screen reader meets it: read over the accessibility bus
(AT-SPI) of a private desktop, in English and in a translation.

Each test starts its own Xvfb, openbox and trayer (harness.py), a private
session bus with the accessibility bus on it, and kapto.
"""

import json
import os
import subprocess

import pytest

from harness import HERE, wait_for
from waiting import check

pytestmark = [pytest.mark.accessibility, pytest.mark.group("accessibility")]

# The distribution's Python, which has python3-pyatspi.
SYSTEM_PYTHON = "/usr/bin/python3"
# The commands of the tool bar, left to right, by the short part of their hints.
TOOL_BUTTONS = ["Open", "Save", "Print", "Copy", "Zoom In", "Zoom Out", "Reset Zoom",
                "Capture Desktop", "Capture Window"]
MENUS = ["File", "Edit", "Capture", "Help"]
# The same in German.
TOOL_BUTTONS_DE = ["Öffnen", "Speichern", "Drucken", "Kopieren", "Vergrößern", "Verkleinern",
                   "Originalgröße", "Bildschirm aufnehmen", "Fenster aufnehmen"]
MENUS_DE = ["Datei", "Bearbeiten", "Aufnahme", "Hilfe"]
# Menu items with a hint, read with it as their description, in English and
# German: in the menu bar, a menu, a submenu's sibling and a checkable item.
DESCRIBED_ITEMS = [("File", "File related commands"), ("Exit", "Exit application"),
                   ("Copy", "Copies the selection and puts it on the Clipboard"),
                   ("Export To PNG", "Saves Current Picture As PNG"),
                   ("Pointer", "Shows the mouse pointer in the pictures")]
DESCRIBED_ITEMS_DE = [("Datei", "Dateibefehle"), ("Beenden", "Beendet das Programm"),
                      ("Mauszeiger", "Zeigt den Mauszeiger in den Bildern")]
# What a screen reader treats as a control the user can act on.
CONTROL_ROLES = {"push button", "toggle button", "check box", "menu item", "menu",
                 "check menu item", "radio menu item", "combo box"}


def start_accessibility_bus(d):
    """A private session bus and the accessibility bus announced on it, as
    a desktop session starts them; kapto joins it as it would with a screen
    reader running."""
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address"],
                           env=d.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                           start_new_session=True)
    d.processes.append(bus)
    address = bus.stdout.readline().decode().strip()
    check(address, "the session bus did not start")
    d.env["DBUS_SESSION_BUS_ADDRESS"] = address
    d._start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    ask = ["gdbus", "call", "--session", "--dest", "org.a11y.Bus", "--object-path",
           "/org/a11y/bus", "--method", "org.a11y.Bus.GetAddress"]
    wait_for("the accessibility bus", lambda: "unix:" in d.run(ask, check=False))
    d.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"


def tree(d):
    """Kapto's accessible objects as the screen reader reads them now."""
    out = d.run([SYSTEM_PYTHON, os.path.join(HERE, "accessible_tree.py"), "kapto"])
    return json.loads(out)


def start(d, language=None):
    start_accessibility_bus(d)
    if language:
        d.env.update(LANGUAGE=language, LANG="C.UTF-8")
    d.start_kapto()
    return wait_for("kapto on the accessibility bus",
                    lambda: [n for n in tree(d) if n["role"] == "tool bar"] and tree(d))


def by_role(nodes, *roles):
    return [n for n in nodes if n["role"] in roles]


def in_tool_bar(nodes):
    return [n for n in nodes if any(step.startswith("tool bar:") for step in n["path"])]


def picture_view(nodes):
    views = [n for n in nodes if n["role"] == "image"]
    check(len(views) == 1, "not one picture view: %r" % views)
    return views[0]


def menu_bar(nodes):
    """The menus' names in the menu bar, left to right."""
    return [n["name"] for n in nodes if n["path"] and n["path"][-1].startswith("menu bar:")]


def tool_buttons(nodes):
    """The names of the tool buttons shown, left to right."""
    return [n["name"] for n in by_role(in_tool_bar(nodes), "push button")
            if "showing" in n["states"]]


def menu_item_descriptions(nodes):
    return {n["name"]: n["description"] for n in nodes
            if n["role"] in ("menu item", "check menu item")}


def check_described(nodes, expected):
    described = menu_item_descriptions(nodes)
    for name, description in expected:
        check(described.get(name) == description,
              "the menu item %r is described as %r" % (name, described.get(name)))


def describe(nodes):
    return "\n".join("%s%s %r %r %s" % ("  " * len(n["path"]), n["role"], n["name"],
                                        n["description"], ",".join(n["states"]))
                     for n in nodes)


# --- tests --------------------------------------------------------------------

def test_every_control_named_in_english(d):
    """Every control has a name, the tool buttons those of their hints with
    the long hint as the description, as the menu items with a hint have;
    the picture view says what it shows,
    and says it anew after a capture and after a zoom step."""
    nodes = start(d)
    unnamed = [n for n in by_role(nodes, *CONTROL_ROLES) if not n["name"].strip()]
    check(not unnamed, "controls without a name:\n" + describe(unnamed))
    check(tool_buttons(nodes) == TOOL_BUTTONS, "the tool buttons read %r" % tool_buttons(nodes))
    described = {n["name"]: n["description"] for n in by_role(in_tool_bar(nodes), "push button")}
    check(described["Capture Desktop"] == "Captures the Desktop",
          "Capture Desktop is described as %r" % described["Capture Desktop"])
    check(menu_bar(nodes)[:4] == MENUS, "the menu bar reads %r" % menu_bar(nodes))
    items = [n["name"] for n in by_role(nodes, "menu item")]
    for item in ("to GIF", "Print Setup", "Exit", "Copy", "Crop", "DeskTop", "Window",
                 "About Kapto", "Export To PNG"):
        check(item in items, "no menu item %r among %r" % (item, items))
    check_described(nodes, DESCRIBED_ITEMS)

    view = picture_view(nodes)
    check(view["name"] == "Picture", "the picture view is named %r" % view["name"])
    empty = view["description"]
    check(empty, "the picture view has no description")

    d.menu_key("alt+c")
    d.choose("Return")  # DeskTop
    captured = wait_for("the picture view describing the capture",
                        lambda: picture_view(tree(d))["description"] != empty and
                        picture_view(tree(d))["description"], timeout=40)
    check("1024" in captured and "768" in captured and "100" in captured,
          "the capture is described as %r" % captured)
    # The focus is on the picture, which a screen reader announces with it.
    wait_for("the picture focused with the capture's description", lambda: [
        n for n in tree(d) if n["name"] == "Picture" and "focused" in n["states"] and
        n["description"] == captured])
    d.xdotool("windowactivate", "--sync", d.main)
    d.key("ctrl+plus")
    zoomed = wait_for("the picture view describing the zoom",
                      lambda: picture_view(tree(d))["description"] != captured and
                      picture_view(tree(d))["description"])
    check("200" in zoomed, "the zoomed picture is described as %r" % zoomed)


def test_german_and_unknown_language(d):
    """LANGUAGE=de: the menus, their hints and the tool buttons read in
    German, and Help
    opens the German book. A language without a translation falls back to
    English."""
    nodes = start(d, "de")
    check(menu_bar(nodes)[:4] == MENUS_DE, "the German menu bar reads %r" % menu_bar(nodes))
    check(tool_buttons(nodes) == TOOL_BUTTONS_DE,
          "the German tool buttons read %r" % tool_buttons(nodes))
    check(picture_view(nodes)["name"] == "Bild", "the German picture view is not named Bild")
    check_described(nodes, DESCRIBED_ITEMS_DE)
    d.xdotool("windowactivate", "--sync", d.main)
    d.menu_key("alt+h")  # &Hilfe
    d.choose("Return")
    url = wait_for("the browser's argument",
                   lambda: os.path.exists(d.browser_log) and open(d.browser_log).read().strip())
    check(url.endswith("/kapto.de.html#general"), "Help opened %r" % url)
    d.kapto.terminate()
    d.wait_exit()

    d.env.update(LANGUAGE="xx_YY")
    d.start_kapto()
    nodes = wait_for("kapto on the accessibility bus again",
                     lambda: [n for n in tree(d) if n["role"] == "tool bar"] and tree(d))
    check(menu_bar(nodes)[:4] == MENUS,
          "with an unknown language the menu bar reads %r" % menu_bar(nodes))
    check(tool_buttons(nodes) == TOOL_BUTTONS,
          "with an unknown language the tool buttons read %r" % tool_buttons(nodes))
