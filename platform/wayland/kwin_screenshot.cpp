// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wayland/kwin_screenshot.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusUnixFileDescriptor>
#include <QEventLoop>
#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>

#include "platform/graphics/errors.h"
#include "platform/graphics/file_descriptor.h"

namespace kapto {

namespace {

// Fetches one picture from KWin over a pipe while a D-Bus call describes it. CallKWinScreenShot
// sends the write end with the call and runs a local event loop that drains the pipe until the
// reply comes; Layout then checks the description, and ReadUpTo collects the bytes still due. The
// reply alone tells how many bytes make the picture, so what was read before it is simply kept in
// order. A refusal becomes an exception in RaiseRefusal, and a picture cut short becomes one too.
const QString ErrorPrefix = QStringLiteral("org.kde.KWin.ScreenShot2.Error.");

// QImage's format numbers, which KWin's reply gives.
constexpr uint FormatRgb32 = 4;
constexpr uint FormatArgb32 = 5;
constexpr uint FormatArgb32Premultiplied = 6;

// Reads what the pipe holds now, without waiting. False at its end.
bool ReadAvailable(int fd, std::vector<std::uint8_t>& bytes, std::size_t limit) {
  constexpr std::size_t Chunk = 1 << 20;
  for (;;) {
    const std::size_t old = bytes.size();
    // `limit` shapes the requests but does not cap the total. With 1500000 and reads that are
    // filled, it asks for 1048576, then 451424, then whole chunks again, which find the pipe's end
    // or any bytes beyond the guess.
    const std::size_t want = limit > old ? std::min(Chunk, limit - old) : Chunk;
    bytes.resize(old + want);
    const ssize_t n = ::read(fd, bytes.data() + old, want);
    // Drops the part of the buffer that read() did not fill, all of it at the end or on an error.
    // Shrinking frees nothing, so errno still holds read()'s error below.
    bytes.resize(old + (n > 0 ? static_cast<std::size_t>(n) : 0));
    if (n == 0) return false;
    // An empty pipe or an interrupted read means more may come; any other error is treated like
    // the end.
    if (n < 0) return errno == EAGAIN || errno == EINTR;
  }
}

// Reads until `size` bytes have come, the writer closed the pipe, or the
// deadline passed.
void ReadUpTo(int fd, std::vector<std::uint8_t>& bytes, std::size_t size,
              std::chrono::steady_clock::time_point deadline) {
  bytes.reserve(size);
  while (bytes.size() < size) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    // Whole milliseconds only: less than 1 ms left counts as passed.
    if (left.count() <= 0) return;
    pollfd p{fd, POLLIN, 0};
    const int ready = ::poll(&p, 1, static_cast<int>(left.count()));
    // After a signal the loop goes round and works out the remaining time anew.
    if (ready < 0 && errno != EINTR) return;
    if (ready > 0 && !ReadAvailable(fd, bytes, size)) return;
  }
}

std::string ThisProgram() {
  std::error_code error;
  const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string("kapto") : path.string();
}

// The particular names are tested before the bare prefix, which would match them as well. Errors
// without KWin's prefix, such as a D-Bus timeout, and replies with no arguments reach the last
// throw.
[[noreturn]] void RaiseRefusal(const QDBusMessage& reply) {
  const QString name = reply.errorName();
  if (name == ErrorPrefix + QStringLiteral("NoAuthorized"))
    throw EPlatformError(
        "KWin does not let Kapto take screenshots. It allows a program whose installed desktop "
        "file names it in Exec= (here " +
        ThisProgram() +
        ") and carries X-KDE-DBUS-Restricted-Interfaces=org.kde.KWin.ScreenShot2: install Kapto "
        "with its desktop file.");
  if (name == ErrorPrefix + QStringLiteral("Cancelled"))
    throw EPlatformError("The screenshot was cancelled.");
  // A type of its own, so that TKWinGrabber can answer with an empty picture instead of an error.
  if (name == ErrorPrefix + QStringLiteral("InvalidWindow")) throw EKWinNoWindow();
  if (name.startsWith(ErrorPrefix))
    throw EPlatformError("KWin could not take the screenshot: " +
                         reply.errorMessage().toStdString());
  throw EPlatformError("KWin did not answer the screenshot request: " +
                       reply.errorMessage().toStdString());
}

// A missing key reads as 0, which the format switch or the size check turns into an exception.
// `data` is left for the caller to set.
TArgbRows Layout(const QVariantMap& meta) {
  TArgbRows rows;
  rows.width = static_cast<int>(meta.value(QStringLiteral("width")).toUInt());
  rows.height = static_cast<int>(meta.value(QStringLiteral("height")).toUInt());
  rows.stride = meta.value(QStringLiteral("stride")).toUInt();
  const uint format = meta.value(QStringLiteral("format")).toUInt();
  switch (format) {
    case FormatRgb32:
      rows.alpha = TAlphaKind::None;
      break;
    case FormatArgb32:
      rows.alpha = TAlphaKind::Straight;
      break;
    case FormatArgb32Premultiplied:
      rows.alpha = TAlphaKind::Premultiplied;
      break;
    default:
      throw EPlatformError("KWin sent a screenshot in a pixel format Kapto cannot read (" +
                           std::to_string(format) + ")");
  }
  // A width or height too large for int has become negative and fails here too. Rows may carry
  // padding: 100 pixels need a stride of at least 400.
  if (rows.width <= 0 || rows.height <= 0 || rows.stride < static_cast<std::size_t>(rows.width) * 4)
    throw EPlatformError("KWin sent an empty or malformed screenshot");
  return rows;
}

}  // namespace

TKWinPicture CallKWinScreenShot(const QDBusConnection& bus, const QString& method,
                                const QVariantList& arguments, const QVariantMap& options,
                                std::chrono::milliseconds timeout, std::size_t expectedBytes) {
  // One deadline covers both the call and the rest of the picture: with 10 s and a reply after 4
  // s, ReadUpTo has 6 s left.
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0)
    throw EPlatformError("Cannot take a screenshot: no pipe for KWin's picture");
  // Owned at once, so that neither end outlives a failure below.
  TFileDescriptor readEnd(ends[0]);
  TFileDescriptor writeEnd(ends[1]);
  // KWin's end blocks (it writes the whole picture at once); ours does not,
  // so that reading never waits past the deadline.
  if (::fcntl(readEnd.Get(), F_SETFL, O_NONBLOCK) != 0)
    throw EPlatformError("Cannot take a screenshot: no pipe for KWin's picture");

  TKWinPicture picture;
  picture.bytes.reserve(expectedBytes);
  // Declared outside the block to outlive `call` and `pending`. Their duplicate of the write end
  // must be closed before ReadUpTo, or a picture cut short would be noticed only at the deadline.
  QDBusMessage reply;
  {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.kde.KWin"), QStringLiteral("/org/kde/KWin/ScreenShot2"),
        QStringLiteral("org.kde.KWin.ScreenShot2"), method);
    call.setArguments(arguments);
    // QDBusUnixFileDescriptor duplicates the descriptor, so our own can be closed once the call is
    // sent.
    call << options << QVariant::fromValue(QDBusUnixFileDescriptor(writeEnd.Get()));
    QDBusPendingCall pending =
        QDBusConnection(bus).asyncCall(call, static_cast<int>(timeout.count()));
    // Only KWin may hold the write end now, so that its closing ends the
    // picture; the message's copy goes with `call` and `pending`.
    writeEnd.Reset();
    // KWin may write before it replies: read meanwhile, or a pipe full of
    // picture would hold up both sides.
    QEventLoop loop;
    QDBusPendingCallWatcher watcher(pending);
    QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
    QSocketNotifier notifier(readEnd.Get(), QSocketNotifier::Read);
    // A pipe whose writer has closed stays readable, so the notifier would fire without pause if
    // it were left on.
    QObject::connect(&notifier, &QSocketNotifier::activated, &loop, [&] {
      if (!ReadAvailable(readEnd.Get(), picture.bytes, expectedBytes)) notifier.setEnabled(false);
    });
    // A call that failed at once needs no loop. Clicks and keys are held back while it runs; other
    // events of the program are still handled, so its code can run in the middle of this call.
    if (!pending.isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    reply = pending.reply();
  }
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
    RaiseRefusal(reply);
  const QVariantMap meta = qdbus_cast<QVariantMap>(reply.arguments().constFirst());
  picture.rows = Layout(meta);
  // Counted by stride, padding included: 7680 x 1080 = 8294400.
  const std::size_t size = picture.rows.stride * static_cast<std::size_t>(picture.rows.height);
  ReadUpTo(readEnd.Get(), picture.bytes, size, deadline);
  if (picture.bytes.size() < size)
    throw EPlatformError("KWin's screenshot came incomplete (" +
                         std::to_string(picture.bytes.size()) + " of " + std::to_string(size) +
                         " bytes)");
  // Set last, because reading may move the vector's storage. A copy of the picture would still
  // point at the original's bytes; a move keeps them.
  picture.rows.data = picture.bytes.data();
  return picture;
}

}  // namespace kapto
