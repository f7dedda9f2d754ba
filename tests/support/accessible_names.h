// The controls of a window that assistive technology would find without a name.
#pragma once
#include <QAccessible>
#include <QObject>
#include <QStringList>
#include <algorithm>
#include <iterator>

namespace lumora::test {

inline void CollectUnnamed(QAccessibleInterface* node, QStringList& unnamed) {
  static const QAccessible::Role kControls[] = {
      QAccessible::PushButton, QAccessible::CheckBox,    QAccessible::RadioButton,  QAccessible::ButtonMenu,
      QAccessible::ComboBox,   QAccessible::SpinBox,     QAccessible::EditableText, QAccessible::ProgressBar,
      QAccessible::PageTab,    QAccessible::MenuItem,    QAccessible::ToolBar,      QAccessible::StatusBar,
      QAccessible::MenuBar,    QAccessible::PageTabList, QAccessible::List,         QAccessible::Table,
      QAccessible::Tree,       QAccessible::Slider,
  };
  if (!node || node->state().invisible) return;
  const QAccessible::Role role = node->role();
  if (std::find(std::begin(kControls), std::end(kControls), role) != std::end(kControls) &&
      node->text(QAccessible::Name).trimmed().isEmpty())
    unnamed << QString("%1 (role %2)").arg(node->object() ? node->object()->objectName() : "?").arg(int(role));
  for (int i = 0; i < node->childCount(); ++i) CollectUnnamed(node->child(i), unnamed);
}

// The visible controls a user works (buttons, boxes, fields, lists, tabs, menus, bars) that
// have no accessible name, as "objectName (role)".
inline QStringList UnnamedControls(QObject* window) {
  QStringList unnamed;
  CollectUnnamed(QAccessible::queryAccessibleInterface(window), unnamed);
  return unnamed;
}

}  // namespace lumora::test
