#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the translations in app/translations/*.ts:

- every entry is translated and finished (none unfinished, vanished or
  obsolete), and lupdate run over the sources now finds nothing to add or
  take away;
- a translation keeps its message's placeholders (%1, %2) and, for a hint,
  the bar between the tooltip and the status text;
- a caption with an access key keeps one, and inside each menu no two
  captions share one.

    translations_test.py --ts-dir DIR [--lupdate PATH --include DIR --sources FILE...]
"""

import argparse
import collections
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# The captions of each menu, by their English text. A menu that gains an
# item with an access key gains it here too.
MENUS = {
    "the menu bar": ["&File", "&Edit", "&Capture", "&Help"],
    "File": ["Export Image", "Print", "Print Setup", "E&xit"],
    "Edit": ["&Copy", "Crop"],
    "Capture": ["DeskTop", "Window"],
    "Help": ["Help", "&About Kapto"],
}


def access_keys(text):
    """The characters marked with a single & ("&&" is an ampersand)."""
    return [m.group(1).lower() for m in re.finditer(r"(?<!&)&([^&\s])", text.replace("&&", ""))]


def placeholders(text):
    return sorted(re.findall(r"%\d", text))


def read(path):
    """{(context, source): (translation, type)} of a .ts file."""
    entries = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            entries[(name, message.findtext("source"))] = (
                translation.text or "", translation.get("type"))
    return entries


def check_file(path):
    problems = []
    entries = read(path)
    by_source = {}
    for (context, source), (translation, kind) in sorted(entries.items()):
        where = "%s: %s %r" % (os.path.basename(path), context, source)
        by_source[source] = translation
        if kind or not translation.strip():
            problems.append("%s is %s" % (where, kind or "untranslated"))
            continue
        if placeholders(source) != placeholders(translation):
            problems.append("%s: the placeholders differ in %r" % (where, translation))
        if source.count("|") != translation.count("|"):
            problems.append("%s: the hint's parts differ in %r" % (where, translation))
        if access_keys(source) and len(access_keys(translation)) != 1:
            problems.append("%s: %r needs one access key" % (where, translation))
    for menu, captions in MENUS.items():
        keys = collections.defaultdict(list)
        for caption in captions:
            for key in access_keys(by_source.get(caption, "")):
                keys[key].append(by_source[caption])
        for key, clashing in keys.items():
            if len(clashing) > 1:
                problems.append("%s: in %s, %r share the access key %r"
                                % (os.path.basename(path), menu, clashing, key))
    return problems


def check_up_to_date(ts_files, lupdate, include, sources):
    """lupdate over the sources as they are now changes no .ts file."""
    problems = []
    scratch = tempfile.mkdtemp(prefix="kapto-lupdate-")
    try:
        copies = []
        for path in ts_files:
            copy = os.path.join(scratch, os.path.basename(path))
            shutil.copyfile(path, copy)
            copies.append(copy)
        result = subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none",
                                 "-I", include] + sources + ["-ts"] + copies,
                                capture_output=True, text=True)
        if result.returncode != 0:
            return ["lupdate failed: " + result.stderr]
        for path, copy in zip(ts_files, copies):
            before, after = read(path), read(copy)
            added = sorted(set(after) - set(before))
            gone = sorted(set(before) - set(after))
            if added or gone:
                problems.append("%s is out of date (build the target update_translations): "
                                "%d new, %d vanished, such as %r" % (
                                    os.path.basename(path), len(added), len(gone),
                                    (added + gone)[:3]))
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--ts-dir", required=True)
    parser.add_argument("--lupdate")
    parser.add_argument("--include", help="where the sources' includes are found")
    parser.add_argument("--sources", nargs="*", default=[])
    args = parser.parse_args()
    ts_files = sorted(glob.glob(os.path.join(args.ts_dir, "*.ts")))
    if not ts_files:
        sys.exit("no .ts files in " + args.ts_dir)
    problems = []
    for path in ts_files:
        problems += check_file(path)
    if args.lupdate:
        problems += check_up_to_date(ts_files, args.lupdate, args.include, args.sources)
    if problems:
        sys.exit("\n".join(problems))
    print("checked:", ", ".join(os.path.basename(p) for p in ts_files))


if __name__ == "__main__":
    main()
