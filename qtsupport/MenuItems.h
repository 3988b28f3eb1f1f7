#pragma once
// The windows' menu items, made the one way: a caption, the object name
// tests and the settings find the item by, the shortcut and the command.

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QObject>
#include <QString>

namespace kodra {

// Adds `caption` to `menu`, named `name`, with `keys`; choosing it runs
// `command` (a member function of the window or a callable) for as long as
// `window` lives. Returns the item, for a toolbar or a check mark.
template <class Window, class Command>
QAction* AddMenuItem(Window* window, QMenu* menu, const char* name, const char* caption,
                     Command command, const QKeySequence& keys = {}) {
  QAction* action = menu->addAction(QString::fromLatin1(caption));
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcut(keys);
  QObject::connect(action, &QAction::triggered, window, command);
  return action;
}

}  // namespace kodra
