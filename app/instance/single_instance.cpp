// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/instance/single_instance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <cstdlib>

namespace kapto {
namespace {

// What a later start says, and the first one's answers: "picture" is
// followed by the picture, up to the end of the connection.
constexpr char kShow[] = "show\n";
constexpr char kShown[] = "shown\n";
constexpr char kPicture[] = "picture\n";

// How long a later start waits for the first one to answer: it may be in
// the middle of its own start (locked, not yet listening) or of a command
// (a capture's pause).
constexpr int kAnswerMilliseconds = 10000;

// Each desktop has its own Kapto: the display's name, made fit for a file name.
QString DesktopName() {
  const char* display = std::getenv("WAYLAND_DISPLAY");
  if (!display || !*display) display = std::getenv("DISPLAY");
  QString name = QString::fromLocal8Bit(display ? display : "");
  for (QChar& c : name)
    if (!c.isLetterOrNumber() && c != '-' && c != '.') c = '_';
  return name;
}

int Remaining(const QDeadlineTimer& deadline) {
  return static_cast<int>(qMax<qint64>(deadline.remainingTime(), 0));
}

}  // namespace

TSingleInstance::TSingleInstance() {
  // Per user: the runtime folder is the user's own.
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  QDir().mkpath(folder);
  const QString base = folder + "/kapto-" + DesktopName();
  lockPath_ = base + ".lock";
  socketPath_ = base + ".socket";

  const QDeadlineTimer deadline(kAnswerMilliseconds);
  auto lock = std::make_unique<QLockFile>(lockPath_);
  // The holder may not be listening yet: ask until it answers or the lock
  // comes free (a Kapto that handed its picture over leaves at once).
  bool asking = true;
  while (!lock->tryLock(100)) {
    if (lock->error() != QLockFile::LockFailedError) return;  // no lock to be had: run alone
    if (asking) {
      switch (Ask(qMin(Remaining(deadline), 1000))) {
        case TAnswer::Shown:
          return;
        case TAnswer::Picture:
          asking = false;
          break;
        case TAnswer::None:
          break;
      }
    }
    // A holder that never answers: run alone rather than not at all.
    if (deadline.hasExpired()) return;
  }
  lock_ = std::move(lock);
  // A socket left by a killed instance would refuse the name.
  QLocalServer::removeServer(socketPath_);
  server_ = std::make_unique<QLocalServer>();
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  QObject::connect(server_.get(), &QLocalServer::newConnection, [this] { Answer(); });
  server_->listen(socketPath_);
}

TSingleInstance::~TSingleInstance() = default;

TSingleInstance::TAnswer TSingleInstance::Ask(int milliseconds) {
  const QDeadlineTimer deadline(milliseconds);
  QLocalSocket socket;
  socket.connectToServer(socketPath_);
  if (!socket.waitForConnected(Remaining(deadline))) return TAnswer::None;
  socket.write(kShow);
  if (!socket.waitForBytesWritten(Remaining(deadline))) return TAnswer::None;
  while (!socket.canReadLine())
    if (!socket.waitForReadyRead(Remaining(deadline))) return TAnswer::None;
  const QByteArray answer = socket.readLine();
  if (answer == kShown) return TAnswer::Shown;
  if (answer != kPicture) return TAnswer::None;
  // The picture comes whole: its sender has nothing else to do. A sender
  // that stalls loses it (it keeps serving it itself).
  QByteArray picture = socket.readAll();
  while (socket.state() == QLocalSocket::ConnectedState &&
         socket.waitForReadyRead(kAnswerMilliseconds))
    picture += socket.readAll();
  if (socket.state() == QLocalSocket::ConnectedState) return TAnswer::None;
  picture += socket.readAll();
  takenOver_ = std::move(picture);
  return TAnswer::Picture;
}

void TSingleInstance::OnShow(std::function<void()> show) {
  show_ = std::move(show);
}

void TSingleInstance::HandOver(std::function<QByteArray()> picture) {
  handOver_ = std::move(picture);
}

void TSingleInstance::Answer() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    // The answer may outlive the server (Leave after a hand-over).
    socket->setParent(nullptr);
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
      if (!socket->canReadLine() || !server_) return;
      if (socket->readLine() == kShow) {
        if (handOver_) {
          socket->write(kPicture);
          socket->write(handOver_());
          socket->disconnectFromServer();  // once everything is written
          Leave();
          return;
        }
        if (show_) show_();
        socket->write(kShown);
      }
      socket->disconnectFromServer();
    });
  }
}

void TSingleInstance::Leave() {
  handOver_ = nullptr;
  server_.reset();
  lock_.reset();
}

}  // namespace kapto
