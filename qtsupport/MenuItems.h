#pragma once
// The windows' menu items, made the one way: a caption, the object name
// tests and the settings find the item by, the shortcut and the command.

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QObject>
#include <QString>

class QMainWindow;

namespace kodra {

class WindowRequests;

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

// The Window menu of a window below the main window, its ways to the
// others: "Main Window", "Data Entry", "Charts" (not in the Charts window's
// own menu) and "Instructions", asked of `windows` (none: the items do
// nothing, as in a benchmark's window alone).
enum class ChartsItem { Shown, Left };
QMenu* AddWindowMenu(QMainWindow& window, WindowRequests* windows, ChartsItem charts);

}  // namespace kodra
