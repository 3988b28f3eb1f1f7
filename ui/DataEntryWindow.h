#pragma once
// What the center pivot and the solid set entry windows share: the tabs
// built from the window's table of controls, the measurement grid with its
// Auto Fill button, the buttons and the file label below the tabs, the
// menus, and the ways out with their questions. The two windows add their
// own load, store and save.
//
// Unsaved changes. The window knows whether what it shows differs from
// what it last loaded or saved (every box, check box, option and cell, and
// what the grid editor holds): its caption then shows "*" after the file
// name, and ModifiedChanged tells the main window.
//
// Closing. The close box and File, Close Window close at once when nothing
// changed; otherwise they ask one question, "Save Changes to Client
// Data?": Yes saves and closes (a failed save keeps the window open), No
// closes without saving, Cancel stays. A close the program makes (the main
// window's Exit and unload, CloseForProgram, which has asked its own
// question first) asks nothing, and nothing is saved on the way out.

#include <QHash>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <span>

#include "qtsupport/WindowContext.h"
#include "ui/EntryControls.h"
#include "ui/GridAutoFill.h"
#include "ui/MeasurementGrid.h"
#include "ui/UnsavedWork.h"

class QBoxLayout;
class QLabel;
class QTabWidget;

namespace kodra {

class WidgetControls;

struct EntryWindowPlan {
  TestType Kind;
  const char* Caption;
  std::span<const char* const> Tabs;
  std::span<const EntryControl> Controls;
  std::function<QStringList(const QString& name)> ComboItems;
  bool SaveAs;  // a Save As button and menu item
  bool Tips;    // the Tips frame beside the grid
};

class DataEntryWindow : public QMainWindow, public UnsavedWork {
  Q_OBJECT

 public:
  // UnsavedWork
  bool HasUnsavedChanges() const override;
  bool SaveChanges() override { return Save(); }

  MeasurementGrid* Grid() const { return gridTest_; }
  QTabWidget* Tabs() const { return tabs_; }
  // The window's controls by name, for its load and store.
  FormControls& Controls();

  // The store step: the grid editor's text into its cell first (what was
  // typed is never left out), then the window's own store.
  void Store();

  // The commands, as the menus and buttons run them.
  bool Save();
  void SaveAs();
  void SaveAndExit();
  void CloseWithoutSaving();
  void CloseWindow();
  void ImportReadings();
  void AutoFill();

 protected:
  DataEntryWindow(const WindowContext& context, EntryWindowPlan plan, QWidget* parent);
  ~DataEntryWindow() override;

  // "Current File: " and the file name part of `path`; the caption names
  // the file too.
  void ShowFileName(const std::string& path);
  // What the window shows now is what its file holds: the end of the
  // load, and every save that wrote the file.
  void MarkSaved();

  virtual void StoreWindow() = 0;
  virtual bool SaveWindow() = 0;
  // True when a file was written.
  virtual bool SaveWindowAs() { return false; }
  virtual AutoFillResult AutoFillWindow() = 0;

  void closeEvent(QCloseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

  WindowContext context_;

 private:
  void BuildMenus();
  QWidget* BuildTab(const char* tab, const QString& taken);
  QWidget* BuildControl(const EntryControl& control, QWidget* page);
  // The Auto Fill button (returned), the Tips and the grid.
  QWidget* BuildGridColumn(QBoxLayout* column, QWidget* page);
  void CloseAnswered();
  // What the window shows, control by control and cell by cell.
  QStringList Picture() const;
  void UpdateModified();
  // The close box's and Close Window's one question; true to close.
  bool AskToClose();
  // Ctrl (with `also`) and `key` to the control that has the focus.
  void SendKeys(int key, Qt::KeyboardModifiers also = {});

  EntryWindowPlan plan_;
  std::unique_ptr<WidgetControls> controls_;
  QTabWidget* tabs_ = nullptr;
  MeasurementGrid* gridTest_ = nullptr;
  QLabel* labelFile_ = nullptr;
  bool closeAnswered_ = false;
  QStringList saved_;
  bool modified_ = false;
  QString fileName_;
};

}  // namespace kodra
