// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own window set aside on KWin, through KWin's scripting
// service on the session bus (org.kde.kwin.Scripting): KWin centres a
// window that is mapped anew, and no Wayland protocol lets an ordinary
// client bring back a window it minimised. A script minimises the
// program's window where it is and later restores and activates it.
#pragma once

#include <QTemporaryFile>
#include <memory>

namespace kapto {

class TKWinWindowScript {
 public:
  // None when the session has no KWin.
  static std::unique_ptr<TKWinWindowScript> OfSession();

  // Minimises the program's normal windows; false when KWin would not run
  // the script.
  bool Minimise();
  // Restores them and activates the main window; false when KWin would
  // not run the script.
  bool Restore();

 private:
  bool Run(const QString& body);

  // KWin reads the script's file after loadScript has answered: it is kept
  // until the next script.
  std::unique_ptr<QTemporaryFile> file_;
};

}  // namespace kapto
