// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wayland/kwin_window_script.h"

#include <unistd.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>

namespace kapto {

namespace {

// Minimises and restores this process's windows by having KWin run short scripts. Minimise and
// Restore each hand Run a statement, ForEachWindow wraps it in a loop over the windows with this
// process id, and Run writes the text to a file, loads it and starts it. Success means that KWin
// accepted the script, not that a window matched. The calls block, each for at most 5 s.
const QString KWinService = QStringLiteral("org.kde.KWin");
const QString ScriptingPath = QStringLiteral("/Scripting");
const QString ScriptingInterface = QStringLiteral("org.kde.kwin.Scripting");
constexpr int AnswerMs = 5000;

QDBusMessage CallScripting(const QString& method, const QVariantList& arguments = {}) {
  QDBusMessage call =
      QDBusMessage::createMethodCall(KWinService, ScriptingPath, ScriptingInterface, method);
  call.setArguments(arguments);
  return QDBusConnection::sessionBus().call(call, QDBus::Block, AnswerMs);
}

// The script's name while it is loaded; one per process.
QString ScriptName() {
  return QStringLiteral("kapto-window-%1").arg(getpid());
}

// `body` runs once for each normal window of this process, as `window`.
QString ForEachWindow(const QString& body) {
  // The pid goes in first and the body last, so a percent sign in the body is never taken for a
  // placeholder.
  return QStringLiteral(
             "var windows = workspace.clientList();\n"
             "for (var i = 0; i < windows.length; ++i) {\n"
             "  var window = windows[i];\n"
             "  if (window.pid != %1 || !window.normalWindow) continue;\n"
             "  %2\n"
             "}\n")
      .arg(getpid())
      .arg(body);
}

}  // namespace

std::unique_ptr<TKWinWindowScript> TKWinWindowScript::OfSession() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected() || !bus.interface()->isServiceRegistered(KWinService)) return nullptr;
  return std::make_unique<TKWinWindowScript>();
}

bool TKWinWindowScript::Minimise() {
  return Run(QStringLiteral("window.minimized = true;"));
}

bool TKWinWindowScript::Restore() {
  return Run(QStringLiteral("window.minimized = false; workspace.activeClient = window;"));
}

// The answer to unloadScript is ignored, since on the first run there is nothing to unload.
// Replacing `file_` then deletes the previous script's file.
bool TKWinWindowScript::Run(const QString& body) {
  // The script before, run by now, goes first: a name is loaded once.
  CallScripting(QStringLiteral("unloadScript"), {ScriptName()});
  file_ = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/kapto-XXXXXX.js"));
  const QByteArray script = ForEachWindow(body).toUtf8();
  // KWin opens the file by name from its own process, so the text must have left Qt's buffer
  // before loadScript.
  if (!file_->open() || file_->write(script) != script.size() || !file_->flush()) return false;
  const QDBusMessage loaded =
      CallScripting(QStringLiteral("loadScript"), {file_->fileName(), ScriptName()});
  // An answer may still be a failure: loadScript returns a number, and a negative one means the
  // script was not loaded.
  if (loaded.type() != QDBusMessage::ReplyMessage || loaded.arguments().isEmpty() ||
      loaded.arguments().constFirst().toInt() < 0)
    return false;
  return CallScripting(QStringLiteral("start")).type() == QDBusMessage::ReplyMessage;
}

}  // namespace kapto
