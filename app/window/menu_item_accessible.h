// SPDX-License-Identifier: GPL-3.0-or-later
// A menu item as a screen reader meets it, with its hint as the
// description. Qt's own menu items answer only a name and a key, so the
// hint the status line shows ("Exit application") is never heard; this
// answers everything Qt's does, and the description beside it.
#pragma once

#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QPointer>

class QAction;
class QWidget;

namespace kapto {

class TMenuItemAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  // Makes menu items with a hint answer through this class: once, before
  // the first menu is shown to assistive technology. Items without a hint
  // stay Qt's.
  static void Install();

  explicit TMenuItemAccessible(QAction& action);

  void* interface_cast(QAccessible::InterfaceType type) override;
  bool isValid() const override;
  QObject* object() const override;
  QWindow* window() const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int index) const override;
  int childCount() const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QString text(QAccessible::Text kind) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;

  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString& actionName) const override;

 private:
  // The menu or menu bar the item is in. One action may sit in two menus
  // (the Capture menu and the tray's pop-up): the one shown answers.
  QWidget* Owner() const;

  QPointer<QAction> action_;
};

}  // namespace kapto
