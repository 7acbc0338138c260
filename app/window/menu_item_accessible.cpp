// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/menu_item_accessible.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QWindow>
#include <algorithm>

namespace kapto {
namespace {

// Gives assistive technology an interface for actions that carry a status text and sit in a menu
// or menu bar. Qt asks the factory below, which either builds a TMenuItemAccessible or returns
// null and leaves the action to Qt. The interface keeps just a guarded pointer to the action and
// works out the rest when asked: Owner() finds the menu, and parent, window, place and state
// follow from it. Once the action is destroyed the pointer reads null, so the answers turn empty
// or invalid.
bool IsMenuOrBar(const QObject* object) {
  return qobject_cast<const QMenu*>(object) != nullptr ||
         qobject_cast<const QMenuBar*>(object) != nullptr;
}

// Qt's menus ask for each of their actions' interface before they make
// their own; an action with a hint in a menu gets this one.
QAccessibleInterface* MenuItemAccessible(const QString& className, QObject* object) {
  if (className != QLatin1String("QAction")) return nullptr;
  auto* action = static_cast<QAction*>(object);
  if (action->isSeparator() || action->statusTip().trimmed().isEmpty()) return nullptr;
  const QObjectList shown = action->associatedObjects();
  // An action may also be attached to tool bars and tool buttons; one that sits in no menu or menu
  // bar stays with Qt.
  if (std::none_of(shown.begin(), shown.end(), IsMenuOrBar)) return nullptr;
  return new TMenuItemAccessible(*action);
}

// A caption's "&" marks its access key; "&&" is an ampersand shown.
struct TCaption {
  QString shown;
  QChar key;
};

// Drops the markers and keeps the first access key in upper case: "E&xit" gives "Exit" and X,
// while "A && B" gives "A & B" and no key. A lone "&" at the very end has nothing to mark and is
// shown as it is.
TCaption ReadCaption(const QString& caption) {
  TCaption read;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == u'&' && i + 1 < caption.size()) {
      ++i;
      if (caption[i] != u'&' && read.key.isNull()) read.key = caption[i].toUpper();
    }
    read.shown += caption[i];
  }
  return read;
}

}  // namespace

void TMenuItemAccessible::Install() {
  // The local static runs the installation on the first call and skips it on later ones; the comma
  // supplies a value, as installFactory returns none.
  static const bool installed = (QAccessible::installFactory(MenuItemAccessible), true);
  (void)installed;
}

TMenuItemAccessible::TMenuItemAccessible(QAction& action) : action_(&action) {}

// A visible menu wins; with none visible, the first one found still gives the item a parent. Null
// means the action is gone or sits in no menu.
QWidget* TMenuItemAccessible::Owner() const {
  if (action_ == nullptr) return nullptr;
  QWidget* first = nullptr;
  for (QObject* object : action_->associatedObjects()) {
    if (!IsMenuOrBar(object)) continue;
    auto* widget = static_cast<QWidget*>(object);
    if (widget->isVisible()) return widget;
    if (first == nullptr) first = widget;
  }
  return first;
}

void* TMenuItemAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The action interface is a second base at its own address, so the cast must come before the
  // pointer turns into void*.
  return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                              : nullptr;
}

bool TMenuItemAccessible::isValid() const {
  return Owner() != nullptr;
}

QObject* TMenuItemAccessible::object() const {
  return action_;
}

QWindow* TMenuItemAccessible::window() const {
  const QWidget* owner = Owner();
  if (owner == nullptr) return nullptr;
  // An open menu is a window of its own; a menu bar usually has no handle and borrows that of its
  // nearest native parent.
  if (QWindow* own = owner->windowHandle()) return own;
  const QWidget* native = owner->nativeParentWidget();
  return native != nullptr ? native->windowHandle() : nullptr;
}

QAccessibleInterface* TMenuItemAccessible::childAt(int x, int y) const {
  QAccessibleInterface* menu = child(0);
  return menu != nullptr && menu->rect().contains(x, y) ? menu : nullptr;
}

QAccessibleInterface* TMenuItemAccessible::parent() const {
  return QAccessible::queryAccessibleInterface(Owner());
}

QAccessibleInterface* TMenuItemAccessible::child(int index) const {
  if (index != 0 || action_ == nullptr || action_->menu() == nullptr) return nullptr;
  return QAccessible::queryAccessibleInterface(action_->menu());
}

int TMenuItemAccessible::childCount() const {
  return action_ != nullptr && action_->menu() != nullptr ? 1 : 0;
}

int TMenuItemAccessible::indexOfChild(const QAccessibleInterface* child) const {
  return child != nullptr && action_ != nullptr && action_->menu() != nullptr &&
                 child->object() == action_->menu()
             ? 0
             : -1;
}

QString TMenuItemAccessible::text(QAccessible::Text kind) const {
  if (action_ == nullptr) return {};
  switch (kind) {
    case QAccessible::Name:
      return ReadCaption(action_->text()).shown;
    case QAccessible::Description:
      return action_->statusTip().trimmed();
    case QAccessible::Accelerator: {
      // A real shortcut goes before the access key: "&Copy" with Ctrl+C answers "Ctrl+C", while
      // "E&xit" without a shortcut answers "Alt+X".
      if (!action_->shortcut().isEmpty()) return action_->shortcut().toString();
      const QChar key = ReadCaption(action_->text()).key;
      return key.isNull() ? QString() : QStringLiteral("Alt+") + key;
    }
    default:
      return {};
  }
}

QRect TMenuItemAccessible::rect() const {
  QWidget* owner = Owner();
  QRect place;
  if (auto* menu = qobject_cast<QMenu*>(owner))
    place = menu->actionGeometry(action_);
  else if (auto* bar = qobject_cast<QMenuBar*>(owner))
    place = bar->actionGeometry(action_);
  // actionGeometry counts from the menu's own corner, but assistive technology expects screen
  // coordinates: an item at (0, 22) in a menu at (100, 50) is reported at (100, 72).
  return owner != nullptr ? place.translated(owner->mapToGlobal(QPoint(0, 0))) : place;
}

QAccessible::Role TMenuItemAccessible::role() const {
  return QAccessible::MenuItem;
}

QAccessible::State TMenuItemAccessible::state() const {
  QAccessible::State state;
  const QWidget* owner = Owner();
  if (action_ == nullptr || owner == nullptr) {
    state.invalid = true;
    return state;
  }
  state.invisible = !owner->isVisible() || !action_->isVisible();
  if (auto* menu = qobject_cast<const QMenu*>(owner))
    state.focused = menu->activeAction() == action_;
  else if (auto* bar = qobject_cast<const QMenuBar*>(owner))
    state.focused = bar->activeAction() == action_;
  state.hotTracked = owner->style()->styleHint(QStyle::SH_Menu_MouseTracking) != 0;
  state.disabled = !action_->isEnabled();
  state.checkable = action_->isCheckable();
  state.checked = action_->isChecked();
  return state;
}

QStringList TMenuItemAccessible::actionNames() const {
  if (action_ == nullptr) return {};
  return {action_->menu() != nullptr ? showMenuAction() : pressAction()};
}

void TMenuItemAccessible::doAction(const QString& actionName) {
  if (action_ == nullptr || !action_->isEnabled()) return;
  if (actionName == pressAction()) {
    action_->trigger();
    return;
  }
  if (actionName != showMenuAction() || action_->menu() == nullptr) return;
  // The same action closes a submenu that is open; otherwise making the item active in its menu or
  // bar opens it.
  if (action_->menu()->isVisible()) {
    action_->menu()->hide();
  } else if (auto* menu = qobject_cast<QMenu*>(Owner())) {
    menu->setActiveAction(action_);
  } else if (auto* bar = qobject_cast<QMenuBar*>(Owner())) {
    bar->setActiveAction(action_);
  }
}

QStringList TMenuItemAccessible::keyBindingsForAction(const QString&) const {
  if (action_ == nullptr || action_->shortcut().isEmpty()) return {};
  return {action_->shortcut().toString()};
}

}  // namespace kapto
