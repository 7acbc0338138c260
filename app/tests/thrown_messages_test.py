#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every message raised below the program is in the message table.

The layers below app/ raise English texts; the program shows them in the
user's language through the table in app/text/message_texts.cpp, matched
line by line, a varying part standing for %1, %2. A text missing there
stays English. This reads the sources of those layers for the texts given
to an exception (EPlatformError("..."), GIFException(kName), ...) or to a
helper that raises one, writes each part built at run time as a
placeholder, and checks that the table translates every line whole: a
line matches an entry, and a fixed part in an entry's place (a reason in
words) is translated whole too.

    thrown_messages_test.py ROOT
"""
import pathlib
import re
import sys

LAYERS = ("platform", "gifimage", "output", "picture")
# Never in the program: the unit tests, the fuzz targets and the in-memory
# window system they use.
SKIPPED = {"tests", "fuzz", "memory"}
TABLE = "app/text/message_texts.cpp"

# What raises a message given as its first argument: an exception class,
# or a helper named Raise... Exceptions whose constructors make their message from their arguments
# (EConvertError from class names, EFCreateError from a path) are not
# here: their base's call with the message is read where they are made.
MESSAGE_FIRST = re.compile(
    r"\b(EPlatformError|EStreamError|EInvalidGraphic|EOutOfResources|ECaptureCancelled|"
    r"ERegistryException|GIFException|EPNG|Raise\w*)\s*\(")
# The X11 backend's checked requests raise "<what>: <the X error in words>".
X_ERROR_CALL = re.compile(r"\b(CheckedReply|CheckRequest)\s*\(")
# Functions whose returned texts become a message's varying part (a
# reason in words): each is an entry of its own.
REASONS = {"platform/x11/xcb_connection.cpp": "Describe"}

# Texts raised only when the program itself is wrong (a call out of
# order, a part that is never set up): for its developers, never shown to
# a user, so not translated.
FOR_DEVELOPERS = {
    "Printing in progress",
    "Printer is not currently printing",
    "The Wayland clipboard cannot be set twice",
    "The captured picture was already read",
    "Cannot capture: no way to capture is set up",
    "Interactive region selection is not available.",
    "deflate stream unreadable",
}
# Texts caught below and never shown.
NEVER_SHOWN = {
    "KWin has no window to capture.",  # the active window's capture returns none
}
# Texts that are not words: a command for the user to run, as it is.
KEPT = {
    "gdbus call --session --dest org.freedesktop.impl.portal.PermissionStore --object-path "
    "/org/freedesktop/impl/portal/PermissionStore --method "
    "org.freedesktop.impl.portal.PermissionStore.SetPermission screenshot true screenshot \"\" "
    "\"['yes']\"",
}

LITERAL = r'"(?:[^"\\\n]|\\.)*"'
TOKEN = re.compile(LITERAL + r"|//[^\n]*|/\*.*?\*/|'(?:[^'\\\n]|\\.)*'", re.S)
ESCAPES = {"n": "\n", "t": "\t", '"': '"', "'": "'", "\\": "\\"}


def unescape(literal):
    return re.sub(r"\\(.)", lambda m: ESCAPES.get(m.group(1), m.group(1)), literal[1:-1])


def without_comments(text):
    """The source with its comments blanked out, literals kept."""
    return TOKEN.sub(lambda m: " " if m.group(0)[0] == "/" else m.group(0), text)


def closing(text, start):
    """The index of the bracket closing the one opened just before `start`."""
    depth = 1
    i = start
    while i < len(text):
        token = TOKEN.match(text, i)
        if token:
            i = token.end()
            continue
        if text[i] in "([{":
            depth += 1
        elif text[i] in ")]}":
            depth -= 1
            if depth == 0:
                return i
        i += 1
    raise ValueError("unbalanced brackets")


def split_top(text, separator):
    """`text` cut at each `separator` outside brackets and literals."""
    parts, depth, last, i = [], 0, 0, 0
    while i < len(text):
        token = TOKEN.match(text, i)
        if token:
            i = token.end()
            continue
        c = text[i]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        elif c == separator and depth == 0:
            parts.append(text[last:i])
            last = i + 1
        i += 1
    parts.append(text[last:])
    return [p.strip() for p in parts]


def literal_text(operand):
    """The text of an operand that is literals alone (in std::string() or
    QStringLiteral() if need be), else None."""
    inner = re.fullmatch(r"(?:std::string|QStringLiteral|QString)\s*\((.*)\)", operand, re.S)
    if inner:
        operand = inner.group(1).strip()
    if not re.fullmatch(r"(?:\s*" + LITERAL + r")+\s*", operand):
        return None
    return "".join(unescape(m) for m in re.findall(LITERAL, operand))


def message_form(expression, constants):
    """The message an expression makes, each part built at run time as %N;
    None when it holds no fixed text (a message handed on, checked where
    it is made)."""
    pieces, fixed = [], False
    for operand in split_top(expression, "+"):
        text = literal_text(operand)
        if text is None:
            text = constants.get(re.sub(r"^.*::", "", operand))
        if text is not None:
            pieces.append(text)
            fixed = True
        elif not pieces or pieces[-1] is not None:
            pieces.append(None)
    if not fixed:
        return None
    form, number = "", 0
    for piece in pieces:
        if piece is None:
            number += 1
            piece = "%{}".format(number)
        form += piece
    return form


CONSTANT = re.compile(r"\bconst(?:expr)?\b[^;={}()]*?\b(\w+)\s*(?:\[\])?\s*=\s*((?:\s*" + LITERAL +
                      r")+)\s*;")


def constants_in(text):
    """The named constant texts in `text`: `const ... NAME[] = "...";` and
    `const ... NAME = "...";`, of one or more adjacent literals."""
    return {m.group(1): literal_text(m.group(2)) for m in CONSTANT.finditer(text)}


def raised_messages(sources):
    """(message form, where) for every text given to something that raises
    it. A name stands for the constant of that name in its own file or in
    a header."""
    shared = {}
    for path, text in sources.items():
        if path.endswith(".h"):
            shared.update(constants_in(text))
    for path, text in sources.items():
        constants = {**shared, **constants_in(text)}
        for pattern, pick, x_error in ((MESSAGE_FIRST, 0, False), (X_ERROR_CALL, -1, True)):
            for call in pattern.finditer(text):
                arguments = split_top(text[call.end():closing(text, call.end())], ",")
                message = message_form(arguments[pick], constants)
                if message is None:
                    continue
                if x_error:
                    message += ": %{}".format(len(re.findall(r"%\d", message)) + 1)
                yield message, where(path, text, call.start())
        if path in REASONS:
            body = re.search(r"\b" + REASONS[path] + r"\([^)]*\)\s*\{", text)
            returned = text[body.end():closing(text, body.end())]
            for value in re.finditer(r"\breturn\b([^;]*);", returned):
                reason = message_form(value.group(1), constants)
                if reason is not None:
                    yield reason, where(path, text, body.end() + value.start())


def where(path, text, at):
    return "{}:{}".format(path, text.count("\n", 0, at) + 1)


def table_entries(root):
    text = without_comments((root / TABLE).read_text(encoding="utf-8"))
    calls = re.findall(r'QT_TRANSLATE_NOOP\(\s*"kapto::TMessages",((?:\s*' + LITERAL + r")+)\s*\)",
                       text)
    return [literal_text(c.strip()) for c in calls]


def entry_pattern(entry):
    """A regular expression matching the lines `entry` translates, as the
    program matches them."""
    pieces = re.split(r"%\d", entry)
    return re.compile("(.*)".join(re.escape(p) for p in pieces) + r"\Z", re.S)


def translated_whole(line, entries):
    """Whether the table translates `line` (a form with %N for its varying
    parts) with nothing left in English: it is an entry, or it matches one
    and each part in the entry's places is translated whole too (a name or
    a number, written %N here, has no words to translate)."""
    if line in entries or not re.search(r"[^\W\d_]", re.sub(r"%\d", "", line)):
        return True
    for entry in entries:
        parts = entry_pattern(entry).match(line)
        if parts and all(len(p) < len(line) and translated_whole(p, entries)
                         for p in parts.groups()):
            return True
    return False


def main(root):
    root = pathlib.Path(root)
    sources = {}
    for layer in LAYERS:
        for path in sorted((root / layer).rglob("*")):
            relative = path.relative_to(root)
            if path.suffix in (".cpp", ".h") and not SKIPPED.intersection(relative.parts):
                sources[str(relative)] = without_comments(path.read_text(encoding="utf-8"))
    entries = set(table_entries(root))
    excluded = FOR_DEVELOPERS | NEVER_SHOWN | KEPT
    raised, problems = set(), []
    for message, place in raised_messages(sources):
        for line in message.split("\n"):
            raised.add(line)
            if line not in excluded and not translated_whole(line, entries):
                problems.append("not in {}: {}: {!r}".format(TABLE, place, line))
    if len(raised) < 100:
        problems.append("only {} texts found: does the reading above still fit the "
                        "sources?".format(len(raised)))
    problems += ["excluded above, but raised no more: {!r}".format(t) for t in excluded - raised]
    for problem in problems:
        print(problem)
    return 1 if problems else 0

if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
