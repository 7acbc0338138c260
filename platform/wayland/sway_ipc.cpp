// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wayland/sway_ipc.h"

#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/graphics/errors.h"
#include "platform/graphics/file_descriptor.h"

namespace kapto {

namespace {

// Talks to sway over its Unix socket, whose path comes from the environment. Tree and Command both
// go through Request, which connects, sends one message, reads one answer and closes again, so
// calls share nothing but the path. Failed system calls are reported through errno, which
// RaiseUnreachable turns into the exception's text.
constexpr char kMagic[] = {'i', '3', '-', 'i', 'p', 'c'};
constexpr std::uint32_t kRunCommand = 0;
constexpr std::uint32_t kGetTree = 4;
// Bounds each single send or receive, not the exchange as a whole.
constexpr int kAnswerSeconds = 5;

// Reads errno, so it must be called before anything else can change it.
[[noreturn]] void RaiseUnreachable() {
  throw EPlatformError("Cannot ask sway for the focused window: " +
                       std::string(std::strerror(errno)));
}

void WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    // May take only part of the data, hence the loop. MSG_NOSIGNAL turns a closed peer into an
    // error instead of a SIGPIPE that would end the program.
    const ssize_t written = send(fd, data, size, MSG_NOSIGNAL);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) RaiseUnreachable();
    data += written;
    size -= static_cast<std::size_t>(written);
  }
}

void ReadAll(int fd, char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t got = recv(fd, data, size, 0);
    if (got < 0 && errno == EINTR) continue;
    // Zero means the peer closed the connection, which leaves errno unset.
    if (got == 0) errno = ECONNRESET;
    if (got <= 0) RaiseUnreachable();
    data += got;
    size -= static_cast<std::size_t>(got);
  }
}

}  // namespace

// Only looks up the path; whether sway answers there shows at the first request.
std::unique_ptr<TSwayIpc> TSwayIpc::OfSession() {
  const char* path = std::getenv("SWAYSOCK");
  if (path == nullptr || *path == '\0') return nullptr;
  return std::make_unique<TSwayIpc>(path);
}

std::string TSwayIpc::Tree() const {
  return Request(kGetTree, {});
}

// The answer holds one result per command: {"success": false, "error": ...}
// for one that failed.
void TSwayIpc::Command(const std::string& command) const {
  const std::string answer = Request(kRunCommand, command);
  // The bytes are borrowed, so answer has to outlive the parsing.
  const QJsonDocument results = QJsonDocument::fromJson(
      QByteArray::fromRawData(answer.data(), static_cast<qsizetype>(answer.size())));
  for (const auto& result : results.array()) {
    // A result without "success" reads as false and counts as refused.
    if (result.toObject().value("success").toBool()) continue;
    throw EPlatformError("sway refused \"" + command +
                         "\": " + result.toObject().value("error").toString().toStdString());
  }
  // An answer that is no array gives the loop nothing to visit, so it is caught here.
  if (!results.isArray() || results.array().isEmpty())
    throw EPlatformError("sway gave no answer to \"" + command + "\"");
}

// A message is the magic, the payload's length and the message type (both
// 32-bit, in this machine's byte order), then the payload; the answer has
// the same form.
std::string TSwayIpc::Request(std::uint32_t type, const std::string& payload) const {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // Equal length is refused too, as the terminating null needs a byte.
  if (path_.size() >= sizeof address.sun_path) {
    errno = ENAMETOOLONG;
    RaiseUnreachable();
  }
  std::memcpy(address.sun_path, path_.c_str(), path_.size() + 1);
  TFileDescriptor socket_(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (socket_.Get() < 0) RaiseUnreachable();
  const timeval limit{kAnswerSeconds, 0};
  // Set before connecting, so that the send limit covers connect as well.
  setsockopt(socket_.Get(), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  setsockopt(socket_.Get(), SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
  if (connect(socket_.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
    RaiseUnreachable();

  // Six bytes of magic and two 32-bit numbers, 14 in all; a tree request carries length 0 and type
  // 4.
  char header[sizeof kMagic + 8];
  const auto length = static_cast<std::uint32_t>(payload.size());
  std::memcpy(header, kMagic, sizeof kMagic);
  std::memcpy(header + sizeof kMagic, &length, 4);
  std::memcpy(header + sizeof kMagic + 4, &type, 4);
  WriteAll(socket_.Get(), header, sizeof header);
  WriteAll(socket_.Get(), payload.data(), payload.size());

  ReadAll(socket_.Get(), header, sizeof header);
  std::uint32_t answerLength, answerType;
  std::memcpy(&answerLength, header + sizeof kMagic, 4);
  std::memcpy(&answerType, header + sizeof kMagic + 4, 4);
  // An answer repeats the type of its request.
  if (std::memcmp(header, kMagic, sizeof kMagic) != 0 || answerType != type)
    throw EPlatformError("Cannot ask sway for the focused window: an answer that is not sway's");
  std::string answer(answerLength, '\0');
  ReadAll(socket_.Get(), answer.data(), answer.size());
  return answer;
}

}  // namespace kapto
