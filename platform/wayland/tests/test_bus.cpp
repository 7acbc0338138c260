// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wayland/tests/test_bus.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <stdexcept>

namespace kapto::test {

namespace {

// Runs a dbus-daemon of its own for the test process and starts helper processes that claim names
// on it. TPrivateSessionBus fills its temporary folder into this configuration, starts the daemon
// and exports the address it prints, which Qt reads when it first opens the session bus.
// TStubService then polls that bus through WaitFor until its name appears, and on destruction
// until it is gone.
const char* const BusConfig =
    R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

bool NameOwned(const QString& name) {
  return QDBusConnection::sessionBus().interface()->isServiceRegistered(name);
}

}  // namespace

// The condition is tested before the deadline, so it runs at least once even with zero seconds.
bool WaitFor(const std::function<bool()>& condition, int seconds) {
  QDeadlineTimer deadline(seconds * 1000);
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(5);
  }
  return true;
}

TPrivateSessionBus::TPrivateSessionBus() {
  const QString config = dir_.filePath(QStringLiteral("bus.conf"));
  QFile file(config);
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(QString::fromLatin1(BusConfig).arg(dir_.path()).toUtf8()) < 0)
    throw std::runtime_error("cannot write the test bus's configuration");
  // Closing flushes what QFile still buffers; the daemon must find the whole file when it starts.
  file.close();
  // Without forking the daemon stays our child, so terminate() reaches it.
  daemon_.start(QStringLiteral("dbus-daemon"),
                {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                 QStringLiteral("--print-address")});
  if (!daemon_.waitForStarted() || !daemon_.waitForReadyRead(10000))
    throw std::runtime_error("the test bus did not start");
  const QByteArray address = daemon_.readLine().trimmed();
  qputenv("DBUS_SESSION_BUS_ADDRESS", address);
}

TPrivateSessionBus::~TPrivateSessionBus() {
  daemon_.terminate();
  daemon_.waitForFinished();
}

TStubService::TStubService(const QString& script, const QString& busName,
                           const QStringList& arguments)
    : busName_(busName) {
  process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process_.start(QStringLiteral(KAPTO_WAYLAND_TEST_DIR "/") + script, arguments);
  // A script that exits early ends the wait at once, so the name is checked again to tell that
  // from success.
  if (!process_.waitForStarted() ||
      !WaitFor([&] { return NameOwned(busName_) || process_.state() == QProcess::NotRunning; }) ||
      !NameOwned(busName_))
    throw std::runtime_error("the stand-in " + script.toStdString() + " did not start");
}

TStubService::~TStubService() {
  process_.terminate();
  process_.waitForFinished();
  WaitFor([&] { return !NameOwned(busName_); });
}

}  // namespace kapto::test
