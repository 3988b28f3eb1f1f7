#include "qtsupport/MenuItems.h"

#include <QMainWindow>
#include <QMenuBar>

#include "qtsupport/WindowRequests.h"

namespace kodra {

QMenu* AddWindowMenu(QMainWindow& window, WindowRequests* windows, ChartsItem charts) {
  QMenu* menu = window.menuBar()->addMenu(QStringLiteral("&Window"));
  menu->setObjectName(QStringLiteral("mnuWindow"));
  AddMenuItem(&window, menu, "mnuMainWindow", "Main Window", [windows] {
    if (windows) windows->ShowMainWindow();
  });
  AddMenuItem(&window, menu, "mnuDataEntry", "Data Entry", [windows] {
    if (windows) windows->ShowDataEntry();
  });
  if (charts == ChartsItem::Shown) {
    AddMenuItem(&window, menu, "mnuCharts", "Charts", [windows] {
      if (windows) windows->ShowCharts();
    });
  }
  AddMenuItem(&window, menu, "mnuInstructions", "Instructions", [windows] {
    if (windows) windows->ShowInformation(Information::Help);
  });
  return menu;
}

}  // namespace kodra
