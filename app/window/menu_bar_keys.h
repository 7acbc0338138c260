// SPDX-License-Identifier: GPL-3.0-or-later
// Left and Right in an open menu of the menu bar, on native Wayland: the
// menu closes at the key's press and the next one opens at its release.
// Qt opens the next menu at once, asking for its popup grab with the press
// that the closing menu received; KWin refuses that grab and closes the
// new menu, leaving none open.
#pragma once

#include <QObject>

class QAction;
class QMenu;
class QMenuBar;

namespace kapto {

class TMenuBarKeys final : public QObject {
 public:
  // Watches `menu`, one of `bar`'s menus; owned by it.
  TMenuBarKeys(QMenuBar& bar, QMenu& menu);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QMenuBar& bar_;
  QMenu& menu_;
  QAction* next_ = nullptr;  // opened at the key's release
};

}  // namespace kapto
