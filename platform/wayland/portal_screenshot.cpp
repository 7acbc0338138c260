// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wayland/portal_screenshot.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusServiceWatcher>
#include <QEventLoop>
#include <QObject>
#include <QRandomGenerator>
#include <QTimer>
#include <QVariantMap>
#include <memory>

#include "platform/graphics/errors.h"

namespace kapto {

namespace {

const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString RequestInterface = QStringLiteral("org.freedesktop.portal.Request");

// Receives the Request's Response signal and ends the wait.
class TResponseSink : public QObject {
  Q_OBJECT
 public:
  explicit TResponseSink(QEventLoop& loop) : loop_(loop) {}
  bool answered = false;
  bool gone = false;  // the portal left the bus
  uint code = 0;
  QVariantMap results;

 public slots:
  void OnResponse(uint responseCode, const QVariantMap& responseResults) {
    answered = true;
    code = responseCode;
    results = responseResults;
    loop_.quit();
  }

  void OnPortalGone() {
    gone = true;
    loop_.quit();
  }

 private:
  QEventLoop& loop_;
};

// A Response subscription on one request path, dropped when it ends.
class TResponseSubscription {
 public:
  TResponseSubscription(QDBusConnection bus, QString path, TResponseSink& sink)
      : bus_(std::move(bus)), path_(std::move(path)), sink_(sink) {
    connected_ = bus_.connect(PortalService, path_, RequestInterface, QStringLiteral("Response"),
                              &sink_, SLOT(OnResponse(uint, QVariantMap)));
  }
  ~TResponseSubscription() {
    if (connected_)
      bus_.disconnect(PortalService, path_, RequestInterface, QStringLiteral("Response"), &sink_,
                      SLOT(OnResponse(uint, QVariantMap)));
  }
  TResponseSubscription(const TResponseSubscription&) = delete;
  TResponseSubscription& operator=(const TResponseSubscription&) = delete;

  bool Connected() const { return connected_; }
  const QString& Path() const { return path_; }

 private:
  QDBusConnection bus_;
  QString path_;
  TResponseSink& sink_;
  bool connected_ = false;
};

// The portal names each request after the caller's unique name and the
// token it chose, so the Response can be followed before the call returns.
QString RequestPath(const QDBusConnection& bus, const QString& token) {
  QString sender = bus.baseService().mid(1);
  sender.replace(QLatin1Char('.'), QLatin1Char('_'));
  return PortalPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
}

[[noreturn]] void RaiseNoPortal(const QString& why) {
  throw EPlatformError(
      "Cannot take a screenshot: no desktop portal offers screenshots in this session (" +
      why.toStdString() + "). Install xdg-desktop-portal and the portal backend of this desktop.");
}

TPortalOutcome OutcomeOf(uint code) {
  switch (code) {
    case 0:
      return TPortalOutcome::Taken;
    case 1:
      return TPortalOutcome::Cancelled;
    default:
      return TPortalOutcome::Ended;
  }
}

}  // namespace

TPortalAnswer AskPortalForScreenshot(const QDBusConnection& bus, bool interactive,
                                     std::chrono::milliseconds timeout) {
  if (!bus.isConnected()) RaiseNoPortal(QStringLiteral("no session bus"));
  const QString token = QStringLiteral("kapto%1").arg(QRandomGenerator::global()->generate());
  QEventLoop loop;
  TResponseSink sink(loop);
  // Subscribed before the call: a quick portal answers before the call returns.
  TResponseSubscription expected(bus, RequestPath(bus, token), sink);
  if (!expected.Connected()) RaiseNoPortal(bus.lastError().message());

  QDBusMessage call = QDBusMessage::createMethodCall(
      PortalService, PortalPath, QStringLiteral("org.freedesktop.portal.Screenshot"),
      QStringLiteral("Screenshot"));
  call << QString()
       << QVariantMap{{QStringLiteral("handle_token"), token},
                      {QStringLiteral("interactive"), interactive}};
  const int timeoutMs = static_cast<int>(timeout.count());
  const QDBusMessage reply = QDBusConnection(bus).call(call, QDBus::Block, timeoutMs);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
    RaiseNoPortal(reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage());

  // Portals older than the handle_token option name the request themselves.
  const QString handle = reply.arguments().constFirst().value<QDBusObjectPath>().path();
  std::unique_ptr<TResponseSubscription> other;
  if (!handle.isEmpty() && handle != expected.Path())
    other = std::make_unique<TResponseSubscription>(bus, handle, sink);

  if (!sink.answered) {
    // The portal's name losing its owner: a portal that crashed or was
    // stopped, whose dialog will never answer.
    QDBusServiceWatcher watcher(PortalService, bus, QDBusServiceWatcher::WatchForUnregistration);
    QObject::connect(&watcher, &QDBusServiceWatcher::serviceUnregistered, &sink,
                     &TResponseSink::OnPortalGone);
    QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
    if (bus.interface()->isServiceRegistered(PortalService)) {
      loop.exec(QEventLoop::ExcludeUserInputEvents);
    } else {
      // Gone before the watch began: an answer it sent is already queued.
      loop.processEvents(QEventLoop::ExcludeUserInputEvents);
      sink.gone = true;
    }
  }
  if (sink.gone && !sink.answered) return {TPortalOutcome::Gone, {}};
  if (!sink.answered) {
    // Ends the desktop's dialog, if it still shows one.
    QDBusConnection(bus).asyncCall(
        QDBusMessage::createMethodCall(PortalService, other ? handle : expected.Path(),
                                       RequestInterface, QStringLiteral("Close")));
    return {};
  }
  return {OutcomeOf(sink.code), sink.results.value(QStringLiteral("uri")).toString()};
}

}  // namespace kapto

#include "portal_screenshot.moc"
