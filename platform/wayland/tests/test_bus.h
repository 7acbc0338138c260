// SPDX-License-Identifier: GPL-3.0-or-later
// A private D-Bus session bus for the tests of the D-Bus grabbers, and
// stand-in services on it (Python scripts beside the tests).
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

namespace kapto::test {

// Starts a bus daemon with no activatable services, so a missing service
// stays missing, and makes it the session bus of this process. Call before
// the first use of QDBusConnection::sessionBus().
class TPrivateSessionBus {
 public:
  TPrivateSessionBus();
  ~TPrivateSessionBus();
  TPrivateSessionBus(const TPrivateSessionBus&) = delete;
  TPrivateSessionBus& operator=(const TPrivateSessionBus&) = delete;

 private:
  QTemporaryDir dir_;
  QProcess daemon_;
};

// A stand-in service: `script` (in the tests' folder) with `arguments`,
// running until destroyed. Returns once it owns `busName`.
class TStubService {
 public:
  TStubService(const QString& script, const QString& busName, const QStringList& arguments);
  ~TStubService();
  TStubService(const TStubService&) = delete;
  TStubService& operator=(const TStubService&) = delete;

 private:
  QString busName_;
  QProcess process_;
};

// Waits until `condition` holds or `seconds` pass, handling events; false
// on the timeout.
bool WaitFor(const std::function<bool()>& condition, int seconds = 10);

}  // namespace kapto::test
