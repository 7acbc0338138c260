// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/text/message_texts.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <array>

namespace kapto {
namespace {

// Every text raised below the program, for lupdate; %1 and %2 stand for
// the parts that vary, each within one line.
constexpr std::array kMessages = {
    // platform/graphics
    QT_TRANSLATE_NOOP("kapto::TMessages", "Stream write error"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Stream read error"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Stream seek error"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Cannot create file %1"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Cannot open file %1"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Cannot assign a %1 to a %2"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Floating point division by zero"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Out of system resources"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Out of memory"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Invalid pixel format"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Scan line index out of range"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Invalid palette"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Invalid bitmap size"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Bitmap image is not valid"),
    // output
    QT_TRANSLATE_NOOP("kapto::TMessages", "Unable To save jpg file"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "JPEG error #%1"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Reading JPEG images is not supported"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Reading PNG images is not supported"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "PNG error: %1"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Gif File (*.GIF)"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Bitmap File (*.BMP)"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "JPG File (*.JPG)"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Png File (*.PNG)"),
    // gifimage
    QT_TRANSLATE_NOOP("kapto::TMessages", "Color table overflow"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Unsupported GIF version"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Color not in color table"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Image width too small for contained frames"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Image height too small for contained frames"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Image exceeds Logical Screen size"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Object type not supported for operation"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Unsupported PixelFormat"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Invalid image dimensions"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Image has no DIB"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Failed to allocate memory for GIF DIB"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Invalid stream operation"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Color reduction method not supported"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Dither mode not supported"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Compression method not supported"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Reading GIF files is not supported"),
    // the program and the window-system backends
    QT_TRANSLATE_NOOP("kapto::TMessages", "Cannot add the icon to the notification area"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Cannot capture the screen: there is no screen"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Cannot capture the screens: there is none"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Cannot capture an empty area"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Cannot open display %1"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Cannot draw on the screen"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Cannot capture the window: %1"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Cannot read the screen: %1"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Cannot capture the window: it is no longer there"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "The screenshot was cancelled."),
    QT_TRANSLATE_NOOP("kapto::TMessages", "The desktop could not take the screenshot."),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Cannot capture the window: no window is in front"),
    QT_TRANSLATE_NOOP("kapto::TMessages",
                      "The desktop portal left the session before it answered the screenshot "
                      "request (it may have stopped or crashed)."),
    QT_TRANSLATE_NOOP("kapto::TMessages",
                      "Cannot capture the screen: this desktop offers no capture path (no "
                      "wlroots screencopy, no KWin screenshot service, no desktop portal "
                      "Screenshot)"),
    QT_TRANSLATE_NOOP("kapto::TMessages",
                      "The desktop refused the screenshot. To allow Kapto to take screenshots "
                      "on a desktop that keeps this permission (GNOME does), run once:"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Cannot connect to the Wayland display %1"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "The connection to the Wayland compositor was lost"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "The Wayland compositor did not answer"),
    QT_TRANSLATE_NOOP("kapto::TMessages",
                      "Cannot capture the screen: the Wayland compositor refused the copy"),
    QT_TRANSLATE_NOOP("kapto::TMessages",
                      "Cannot capture the screen: the Wayland compositor has no output named %1"),
    QT_TRANSLATE_NOOP(
        "kapto::TMessages",
        "Cannot capture the window: this desktop does not say which window has the focus"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Cannot ask sway for the focused window: %1"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "an answer that is not sway's"),
    QT_TRANSLATE_NOOP("kapto::TMessages",
                      "KWin does not let Kapto take screenshots. It allows a program whose "
                      "installed desktop file names it in Exec= (here %1) and carries "
                      "X-KDE-DBUS-Restricted-Interfaces=org.kde.KWin.ScreenShot2: install Kapto "
                      "with its desktop file."),
    QT_TRANSLATE_NOOP("kapto::TMessages", "KWin could not take the screenshot: %1"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "KWin did not answer the screenshot request: %1"),
    QT_TRANSLATE_NOOP(
        "kapto::TMessages",
        "Cannot take a screenshot: no desktop portal offers screenshots in this session (%1). "
        "Install xdg-desktop-portal and the portal backend of this desktop."),
    QT_TRANSLATE_NOOP("kapto::TMessages",
                      "The desktop did not answer the screenshot request within %1 seconds."),
    QT_TRANSLATE_NOOP("kapto::TMessages",
                      "The desktop did not answer the screenshot request within %1 ms."),
    QT_TRANSLATE_NOOP(
        "kapto::TMessages",
        "The desktop did not answer the screenshot request within %1 seconds. If it asks whether "
        "applications may take screenshots, allow it; to allow Kapto beforehand, run once:"),
    QT_TRANSLATE_NOOP(
        "kapto::TMessages",
        "The desktop did not answer the screenshot request within %1 ms. If it asks whether "
        "applications may take screenshots, allow it; to allow Kapto beforehand, run once:"),
    QT_TRANSLATE_NOOP("kapto::TMessages",
                      "The desktop portal gave a screenshot that is not a local file: %1"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Cannot read the desktop's screenshot %1: %2"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Not enough memory to read the screenshot"),
    QT_TRANSLATE_NOOP("kapto::TMessages",
                      "Cannot capture the screens: their pixels differ in layout"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "There is no screen called \"%1\" now"),
    QT_TRANSLATE_NOOP("kapto::TMessages",
                      "KAPTO_CAPTURE must be x11, screencopy, kwin or portal, not \"%1\""),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Printer selected is not valid"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Failed to write the settings to %1"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Failed to get data for '%1'"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Failed to set data for '%1'"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Invalid data type for '%1'"),
    // the X11 backend; a request that failed says "<what it did>: <why>"
    QT_TRANSLATE_NOOP("kapto::TMessages", "Cannot read the pointer: %1"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Cannot ask for the input focus: %1"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Cannot ask for the pointer: %1"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Cannot find the foreground window's frame: %1"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Cannot read the window's frame: %1"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Cannot ask for the notification area: %1"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Cannot read atoms: %1"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Cannot read the clipboard manager: %1"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Cannot look up the atom %1: %2"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Cannot name the monitors: %1"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Cannot list the monitors: %1"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Cannot read the screen's colormap: %1"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Cannot freeze the screen: %1"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "The X server cannot share memory: %1"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "the connection to the X server was lost"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "the window no longer exists (BadWindow)"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "the window no longer exists (BadDrawable)"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "the window cannot be read that way (BadMatch)"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "access denied (BadAccess)"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "the X server is out of memory (BadAlloc)"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "a value out of range (BadValue)"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "X error %1"),
    QT_TRANSLATE_NOOP("kapto::TMessages",
                      "The X server cannot dim a copy of this screen (no Render format)"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "The X screen's root visual is not listed"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "The X server lists no pixmap format for depth %1"),
    QT_TRANSLATE_NOOP("kapto::TMessages",
                      "Unsupported screen layout: depth %1 at %2 bits per pixel"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Cannot make a shared memory segment"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Cannot attach a shared memory segment"),
    // the Wayland backend
    QT_TRANSLATE_NOOP("kapto::TMessages", "Cannot connect to the Wayland display"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "The Wayland compositor offered a picture of no size"),
    QT_TRANSLATE_NOOP("kapto::TMessages",
                      "Cannot capture the screen: the Wayland compositor offers pixel format %1"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "sway refused \"%1\": %2"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "sway gave no answer to \"%1\""),
    QT_TRANSLATE_NOOP("kapto::TMessages", "sway sent a layout tree that cannot be read"),
    QT_TRANSLATE_NOOP("kapto::TMessages",
                      "KWin sent a screenshot in a pixel format Kapto cannot read (%1)"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "KWin sent an empty or malformed screenshot"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Cannot take a screenshot: no pipe for KWin's picture"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "KWin's screenshot came incomplete (%1 of %2 bytes)"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "no session bus"),
    QT_TRANSLATE_NOOP(
        "kapto::TMessages",
        "The desktop's screenshot (%1x%2) does not cover the screen (%3x%4 at %5,%6)"),
    // why the desktop's screenshot cannot be read, in "Cannot read the desktop's screenshot %1: %2"
    QT_TRANSLATE_NOOP("kapto::TMessages", "it is cut short"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "it does not start with a header chunk"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "its header chunk has the wrong length"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "it has no pixels"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "its header is not valid"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "a chunk's checksum does not match"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "a row has an unknown filter"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "it is too large (%1x%2)"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "its image data is damaged or does not match its size"),
    // why the pointer cannot be shown, in "The pointer cannot be shown: %1."
    QT_TRANSLATE_NOOP("kapto::TMessages", "this desktop does not offer it"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "the desktop portal does not offer it"),
    // the command line's captures
    QT_TRANSLATE_NOOP("kapto::TMessages", "cannot go to the background: %1"),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Cannot capture the window: no window is in front."),
    QT_TRANSLATE_NOOP("kapto::TMessages", "There is no screen called \"%1\" (the screens: %2)."),
    QT_TRANSLATE_NOOP("kapto::TMessages", "The region selection was cancelled."),
    QT_TRANSLATE_NOOP("kapto::TMessages", "Cannot create the folder %1"),
    QT_TRANSLATE_NOOP("kapto::TMessages",
                      "A command cannot put the picture on this Wayland desktop's clipboard; "
                      "--output - | wl-copy does."),
    QT_TRANSLATE_NOOP("kapto::TMessages", "The clipboard did not take the picture."),
    QT_TRANSLATE_NOOP("kapto::TMessages", "The pointer cannot be shown: %1."),
    // before the window, on an X screen too shallow for it
    QT_TRANSLATE_NOOP("kapto::TMessages",
                      "cannot show its window on this X screen, which is %1 bits deep: the window "
                      "can be drawn only in true colour of 15, 16, 24 or 32 bits, and the screen "
                      "offers none. Run the X server at a depth of 16 or 24 bits."),
    // the status bar (looked up as it is, by TQtFormWindow::ShowStatus)
    QT_TRANSLATE_NOOP("kapto::TMessages",
                      "Selections are made at natural size: click Reset Zoom, then drag."),
    QT_TRANSLATE_NOOP("kapto::TMessages", "A capture is under way: wait until it has ended."),
};

// Looks the text up under the context the table's entries are marked with; under another context a
// translator would not find them. When no installed translator knows the text, Qt hands back the
// English itself, so callers get something to show in either case and cannot tell the two apart.
QString Translate(const char* english) {
  return QCoreApplication::translate(kMessageContext, english);
}

// `text` in the user's language if it is an entry as it stands.
bool TranslatedEntry(const QString& text, QString& translated) {
  // `translated` is written only on success, so a caller must look at the return value before
  // using it.
  for (const char* entry : kMessages) {
    // The comparison covers the whole text and minds case: "Stream write error." with its full
    // stop is not the entry "Stream write error". An entry with markers is equal only to a text
    // that still holds them unfilled, so a message with real parts goes on to Match.
    if (text != QString::fromUtf8(entry)) continue;
    translated = Translate(entry);
    return true;
  }
  return false;
}

// Declared ahead because the two functions call each other: Match translates the captured parts
// with TranslatedLine, and TranslatedLine tries the entries with Match.
QString TranslatedLine(const QString& text);

// `pattern` with each %N replaced by parts[N - 1], in one pass: a part that
// itself holds "%1" is taken as it is.
QString Filled(const QString& pattern, const QStringList& parts) {
  // A marker is a percent sign and exactly one digit, so an entry can number at most nine parts,
  // and "%10" reads as "%1" followed by a zero.
  static const QRegularExpression marker("%(\\d)");
  QString filled;
  qsizetype from = 0;
  // The search runs over `pattern`, never over the text being built, which is what keeps inserted
  // parts from being scanned again. With "Datei %1 nicht anlegbar" and the part "/tmp/a %1 b.gif",
  // the only marker found is the pattern's own, and the result keeps the "%1" of the path. Chained
  // replacements would lose that.
  for (const QRegularExpressionMatch& m : marker.globalMatch(pattern)) {
    // Markers count from 1 and the list from 0, so "%1" gives slot 0 and "%0" gives -1.
    const int slot = m.captured(1).toInt() - 1;
    filled += pattern.mid(from, m.capturedStart() - from);
    // A marker with no part to go with it is left in the text as written, be it "%0" or a number
    // above the count of parts. This also keeps a translation that uses a wrong number from
    // reading outside the list. A marker used twice gets its part twice, and a part the
    // translation does not mention is dropped.
    filled += slot >= 0 && slot < parts.size() ? parts[slot] : m.captured(0);
    from = m.capturedEnd();
  }
  // The text after the last marker; with no marker at all, `from` is still 0 and this is the whole
  // pattern.
  return filled + pattern.mid(from);
}

// `text` as the entry `entry` with its parts filled in, if it matches it.
bool Match(const QString& entry, const QString& text, QString& translated) {
  static const QRegularExpression marker("%(\\d)");
  // Entries without markers end here. What follows relies on that: `numbers` gets at least one
  // element, and without one std::max_element would return the end iterator, which must not be
  // dereferenced.
  if (!entry.contains(marker)) {
    if (text != entry) return false;
    translated = Translate(entry.toUtf8().constData());
    return true;
  }
  // Turns the entry into a regular expression with one group for each marker. Leaving aside the
  // escapes, "Cannot assign a %1 to a %2" becomes "^Cannot assign a (.*) to a (.*)$". The anchors
  // make the entry cover the whole line, so a known message with more text around its fixed words
  // does not match.
  QString pattern = "^";
  QList<int> numbers;
  qsizetype from = 0;
  for (const QRegularExpressionMatch& m : marker.globalMatch(entry)) {
    // The fixed words are escaped because entries hold characters such as parentheses and full
    // stops that a pattern would read as syntax. The group may be empty, so "Cannot create file "
    // still matches. It is also greedy: if the words between two markers occur more than once, the
    // earlier part takes as much as it can, and "Cannot assign a A to a B to a C" gives "A to a B"
    // and "C".
    pattern += QRegularExpression::escape(entry.mid(from, m.capturedStart() - from)) + "(.*)";
    // Groups are counted by position but markers by their digit, and an entry may name %2 before
    // %1. This list keeps the digit for each group.
    numbers << m.captured(1).toInt();
    from = m.capturedEnd();
  }
  pattern += QRegularExpression::escape(entry.mid(from)) + "$";
  // The expression is compiled on each call, so a line that matches nothing costs one compilation
  // for every entry with a marker. That suits messages reported now and then, not text translated
  // in a tight loop.
  const QRegularExpressionMatch parts = QRegularExpression(pattern).match(text);
  if (!parts.hasMatch()) return false;
  // A part that is a message of the table itself (a reason given in words,
  // not a name or a number) is in the user's language too. Each part is
  // shorter than the text, as every entry has words of its own.
  QStringList ordered(*std::max_element(numbers.begin(), numbers.end()));
  // Group 0 is the whole match, hence i + 1 for the part of marker i. `ordered` is as long as the
  // highest digit, and a digit the entry skips leaves an empty string there. Entries must number
  // their parts from %1, as %0 would index the list at -1.
  for (int i = 0; i < numbers.size(); ++i) {
    const QString part = parts.captured(i + 1);
    // The size check is what ends the recursion, since each level works on a strictly shorter
    // text; an entry of nothing but "%1" would otherwise capture its own input forever. For
    // "Cannot read the pointer: X error 17" the part "X error 17" is looked up next, then its part
    // "17", which matches no entry and comes back unchanged.
    ordered[numbers[i] - 1] = part.size() < text.size() ? TranslatedLine(part) : part;
  }
  // The key is the entry with its markers, not the reported text, because that is what translators
  // hold. For "Cannot assign a TBitmap to a TGIFImage" the translation "%2 nimmt kein %1" is
  // filled from TBitmap and TGIFImage to give "TGIFImage nimmt kein TBitmap". Without a
  // translation the entry itself is filled, which restores the English line around its parts.
  translated = Filled(Translate(entry.toUtf8().constData()), ordered);
  return true;
}

// Translates one line, or a part captured from one, in two passes over the table: equality first,
// then entries with markers. The text must hold no line break, because the groups in Match do not
// run across one.
QString TranslatedLine(const QString& text) {
  // An entry equal to the text first: "Cannot capture the window: %1" would
  // otherwise take the more precise messages that begin the same way.
  QString translated;
  if (TranslatedEntry(text, translated)) return translated;
  // The first entry that matches wins, even if no translator knows it. Where two entries with
  // markers could both fit a line, the one with more fixed words has to stand earlier in the
  // table.
  for (const char* entry : kMessages) {
    if (Match(QString::fromUtf8(entry), text, translated)) return translated;
  }
  // File names, numbers and the system's own reasons normally end up here and are shown as they
  // came.
  return text;
}

}  // namespace

// Expects the message as it was raised. Once ErrorReportText has added its full stop, "Stream
// write error." equals no entry, and a part at the end of a line would take the stop with it, so
// translation has to come before that step.
QString TranslatedMessage(const std::string& english) {
  // The bytes are read as UTF-8. Empty lines are kept by the split, so blank lines and a final
  // line break survive. As lines are looked up singly, a table entry must not contain a line
  // break: it could never match.
  QStringList lines = QString::fromStdString(english).split('\n');
  // Each line is replaced in place, so their number and order stay the same. In "Stream write
  // error\nNo space left on device" the first line is translated and the second, which is no
  // entry, stays.
  for (QString& line : lines) line = TranslatedLine(line);
  // Joining with the same character undoes the split exactly; an empty message is one empty line
  // and comes back empty.
  return lines.join('\n');
}

}  // namespace kapto
