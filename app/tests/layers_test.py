#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The layers' and rooms' arrows, read from the sources' #include lines.

Each folder below may include only the folders its row names (and itself);
the compiler holds most of this through the CMake targets, but a header
included without linking, or a target that links too much, slips past it.
Also: every source file carries its licence's SPDX line.

    layers_test.py ROOT
"""
import pathlib
import re
import sys

# Folder -> the folders its files may include (besides its own and the
# system's). Longest prefix wins; tests/ inside a folder may use what the
# folder uses and the in-memory doubles.
ALLOWED = {
    "app/main.cpp": ["app/", "platform/"],
    "app/window/": ["app/settings/", "app/region/", "app/text/", "picture/", "output/",
                    "platform/"],
    "app/cli/": ["app/region/", "app/clipboard/", "app/instance/", "app/text/", "picture/",
                 "output/", "gifimage/", "platform/"],
    "app/region/": ["platform/"],
    "app/clipboard/": ["output/", "platform/"],
    "app/instance/": ["platform/"],
    "app/settings/": ["app/text/", "platform/"],
    "app/text/": ["platform/"],
    "picture/": ["output/", "gifimage/", "platform/"],
    "output/": ["gifimage/", "platform/"],
    "gifimage/": ["platform/graphics/", "platform/"],
    "platform/x11/": ["platform/x11/", "platform/graphics/", "platform/"],
    "platform/wayland/": ["platform/wayland/", "platform/graphics/", "platform/"],
    "platform/qt/": ["platform/qt/", "platform/graphics/", "platform/"],
    "platform/session/": ["platform/"],
    "platform/memory/": ["platform/memory/", "platform/graphics/", "platform/"],
    "platform/graphics/": ["platform/graphics/"],
    "platform/": ["platform/graphics/", "platform/"],
}
# What the program's rooms never include: a backend's own headers.
BACKENDS = ("platform/x11/", "platform/wayland/")
# What the layers between the program and the platform never include: they
# reach the window system through the platform's interfaces only.
ALL_BACKENDS = BACKENDS + ("platform/qt/", "platform/session/", "platform/memory/")
PORTABLE_LAYERS = ("picture/", "output/", "gifimage/")
# Window-system headers that only app/ and the platform's backends may use.
WINDOW_SYSTEM = re.compile(r"#include\s*<(Q[A-Za-z]+|Qt[A-Za-z]+/|xcb/|X11/|wayland-)")
INCLUDE = re.compile(r'#include\s*"([^"]+)"')
SOURCES = ("*.cpp", "*.h", "*.c")
LAYERS = ("app", "picture", "output", "gifimage", "platform")


def rule_for(path):
    best = None
    for prefix in ALLOWED:
        if path.startswith(prefix) and (best is None or len(prefix) > len(best)):
            best = prefix
    return best


def own_folder(path, rule):
    return rule if rule.endswith("/") else path.rsplit("/", 1)[0] + "/"


def check(root):
    faults = []
    for layer in LAYERS:
        for pattern in SOURCES:
            for file in sorted((root / layer).rglob(pattern)):
                path = file.relative_to(root).as_posix()
                text = file.read_text(encoding="utf-8")
                if "/e2e/" in path or "/fuzz/" in path:
                    continue  # whole-program helpers and fuzz targets reach anything
                rule = rule_for(path)
                if rule is None:
                    faults.append(f"{path}: in no known layer")
                    continue
                allowed = [own_folder(path, rule)] + ALLOWED[rule]
                if "/tests/" in path:
                    # Tests may drive the layers below the program together
                    # (a capture through the picture commands on a real X).
                    allowed += ["platform/", "picture/", "output/", "gifimage/"]
                in_app = path.startswith("app/")
                for line in text.splitlines():
                    m = INCLUDE.match(line.strip())
                    if m:
                        target = m.group(1)
                        if "/" not in target:
                            continue  # generated protocol glue beside the backend
                        if in_app and target.startswith(BACKENDS):
                            faults.append(f"{path}: includes a backend's own header {target}")
                        elif (path.startswith(PORTABLE_LAYERS) and "/tests/" not in path
                              and target.startswith(ALL_BACKENDS)):
                            faults.append(f"{path}: includes the backend header {target}")
                        elif not any(target.startswith(a) for a in allowed):
                            faults.append(f"{path}: may not include {target}")
                    elif WINDOW_SYSTEM.match(line.strip()) and not (
                            in_app or path.startswith(("platform/x11/", "platform/wayland/",
                                                       "platform/qt/", "platform/session/"))):
                        faults.append(f"{path}: window-system header {line.strip()}")
    return faults


# Every file of ours that holds code says its licence in its first lines.
LICENSED = ("*.cpp", "*.h", "*.c", "*.py", "*.sh", "CMakeLists.txt")
NOT_OURS = ("third_party", "build", ".git")


def unlicensed(root):
    faults = []
    for pattern in LICENSED:
        for file in sorted(root.rglob(pattern)):
            path = file.relative_to(root)
            if path.parts[0] in NOT_OURS:
                continue
            head = file.read_text(encoding="utf-8", errors="replace")[:300]
            if "SPDX-License-Identifier: GPL-3.0-or-later" not in head:
                faults.append(f"{path.as_posix()}: no SPDX licence line")
    return faults


def main():
    root = pathlib.Path(sys.argv[1]).resolve()
    faults = check(root) + unlicensed(root)
    for fault in faults:
        print(fault)
    print(f"{len(faults)} fault(s)")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
