// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/menu_bar_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

namespace kapto {
namespace {

// The menu bar's next (step 1) or previous (step -1) menu from `from`,
// round the end, skipping hidden and disabled ones.
QAction* Neighbour(const QMenuBar& bar, const QAction* from, int step) {
  const QList<QAction*> actions = bar.actions();
  const qsizetype count = actions.size();
  const qsizetype start = actions.indexOf(from);
  if (start < 0) return nullptr;
  for (qsizetype i = 1; i < count; ++i) {
    QAction* candidate = actions[(start + step * i + count * count) % count];
    if (candidate->isVisible() && candidate->isEnabled() && candidate->menu()) return candidate;
  }
  return nullptr;
}

}  // namespace

TMenuBarKeys::TMenuBarKeys(QMenuBar& bar, QMenu& menu) : QObject(&menu), bar_(bar), menu_(menu) {
  menu.installEventFilter(this);
}

bool TMenuBarKeys::eventFilter(QObject* watched, QEvent* event) {
  if (next_ && event->type() == QEvent::KeyRelease) {
    QAction* next = next_;
    next_ = nullptr;
    qApp->removeEventFilter(this);
    bar_.setActiveAction(next);
    // With its first item chosen, as Qt opens a menu from the keyboard.
    const QList<QAction*> items = next->menu()->actions();
    const auto first = std::find_if(items.begin(), items.end(), [](const QAction* item) {
      return !item->isSeparator() && item->isVisible() && item->isEnabled();
    });
    if (first != items.end()) next->menu()->setActiveAction(*first);
    return false;
  }
  if (watched != &menu_ || event->type() != QEvent::KeyPress)
    return QObject::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  const QAction* active = menu_.activeAction();
  // Right on an item with a submenu opens the submenu, as usual.
  const bool right = key == Qt::Key_Right && !(active && active->menu() && active->isEnabled());
  if (!right && key != Qt::Key_Left) return QObject::eventFilter(watched, event);
  QAction* next = Neighbour(bar_, menu_.menuAction(), right ? 1 : -1);
  if (!next) return QObject::eventFilter(watched, event);
  menu_.hide();
  next_ = next;
  qApp->installEventFilter(this);
  return true;
}

}  // namespace kapto
