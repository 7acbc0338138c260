// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/desktop_help.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "platform/qt/ui_languages.h"

namespace kapto {
namespace {

// Finds an HTML help book and opens it at a topic in a browser. SetHelpFile derives the book's
// name, which HelpJump needs; HelpJump then looks for a translated book before the plain one, adds
// the topic as the URL's fragment and starts the browser. Each name is looked up near the program
// first, then in the data directories, and an empty path means not found.
QString FindFile(const QString& name) {
  const QString programDir = QCoreApplication::applicationDirPath();
  for (const QString& dir : {programDir, programDir + "/../share/kapto"}) {
    const QFileInfo book(dir + "/" + name);
    if (book.isFile()) return book.canonicalFilePath();
  }
  return QStandardPaths::locate(QStandardPaths::GenericDataLocation, "kapto/" + name);
}

// The book in the user's language ("kapto.de.html" beside "kapto.html"),
// else the English one.
QString FindBook(const QString& name) {
  const QString stem = QFileInfo(name).completeBaseName();
  // The order of UiLanguageNames decides: the first language that has a book wins.
  for (const QString& language : UiLanguageNames()) {
    const QString translated = FindFile(stem + "." + language + ".html");
    if (!translated.isEmpty()) return translated;
  }
  return FindFile(name);
}

// $BROWSER is a list of commands separated by ":", "%s" standing for the
// address; the first that starts wins.
bool StartBrowserFromEnvironment(const QString& address) {
  const QString browsers = qEnvironmentVariable("BROWSER");
  for (QString command : browsers.split(':', Qt::SkipEmptyParts)) {
    // The command is split before the address goes in, so the address always stays within one
    // argument.
    QStringList words = QProcess::splitCommand(command);
    if (words.isEmpty()) continue;
    const bool placeholder = command.contains("%s");
    for (QString& word : words) word.replace("%s", address);
    // A command without "%s" gets the address as its last argument.
    if (!placeholder) words << address;
    const QString program = words.takeFirst();
    // Success means only that the process started; a command that starts and then fails still ends
    // the search.
    if (QProcess::startDetached(program, words)) return true;
  }
  return false;
}

void HelpMessage(const QString& text) {
  QMessageBox::warning(QApplication::activeWindow(),
                       QCoreApplication::translate("kapto::TDesktopHelp", "Help"), text);
}

}  // namespace

QString TDesktopHelp::BookName(const std::string& fileName) {
  QString name = QFileInfo(QString::fromStdString(fileName)).fileName().toLower();
  // The name is already lower case, so "Kapto.HLP" loses its ending too; a name with another
  // ending keeps it, "guide.txt" becoming "guide.txt.html".
  if (name.endsWith(".hlp")) name.chop(4);
  return name + ".html";
}

void TDesktopHelp::SetHelpFile(const std::string& fileName) {
  book_ = BookName(fileName);
}

void TDesktopHelp::HelpJump(const std::string& topic) {
  const QString path = FindBook(book_);
  if (path.isEmpty()) {
    HelpMessage(QCoreApplication::translate("kapto::TDesktopHelp", "Cannot find the help book %1.")
                    .arg(book_));
    return;
  }
  QUrl url = QUrl::fromLocalFile(path);
  url.setFragment(QString::fromStdString(topic));
  const QString address = url.toString(QUrl::FullyEncoded);
  // Once BROWSER is set, even to nothing, the desktop's handler is not tried, and a failure leads
  // to the message below.
  if (qEnvironmentVariableIsSet("BROWSER") ? StartBrowserFromEnvironment(address)
                                           : QDesktopServices::openUrl(url))
    return;
  HelpMessage(QCoreApplication::translate("kapto::TDesktopHelp",
                                          "Cannot start a browser for the help book %1.")
                  .arg(path));
}

}  // namespace kapto
