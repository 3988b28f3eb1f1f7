#pragma once
// The report window: the report of the current test, read-only in a
// rich-text box, with the commands that refresh, print, save, open and
// restyle it, and the way back to the other windows.

#include <QMainWindow>
#include <QString>
#include <QTextDocument>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/charts/ChartValue.h"
#include "qtsupport/WindowContext.h"

class QAction;
class QTextEdit;
class QToolBar;

namespace kodra {

class StatusPanels;

class frmReport : public QMainWindow {
  Q_OBJECT

 public:
  // Places itself from the settings store, writes the report of the current
  // type into its box, locks the box and shows the current file.
  explicit frmReport(WindowContext context, QWidget* parent = nullptr);

  QTextEdit* Box() const { return ReportRTB; }
  // Toolbar button `number`, counted from 1 in the toolbar's order.
  QAction* Button(int number) const;
  StatusPanels& Status() const { return *panels_; }

  // The toolbar's commands by key: "Back", "Open", "Save", "Print", "Bold",
  // "Italic", "Lock", "Refresh", "Help"; any other key does nothing.
  void Dispatch(const QString& key);

  // The commands of the menus and the toolbar.
  void RefreshReport();
  void OpenRtf();
  void ClearText();
  void SaveAsRtf();
  void SaveAsHtml();
  void SaveAsPdf();
  void Print();
  void ToggleBold();
  void ToggleItalic();
  void ToggleLock();
  void CopyReport();
  void ShowHelp();
  // The view's zoom (Edit menu); the report itself stays at actual size.
  void ZoomIn();
  void ZoomOut();
  void ActualSize();
  int Zoom() const { return zoom_; }
  // "Add Additional Figures" checked or not, as if clicked: the choice is
  // stored and the report written again with the section or without it.
  void SetAdditionalFigures(bool on);
  // "Add Charts to PDF" checked or not, as if clicked (the choice is
  // stored); checked, "Save as PDF..." adds a page of charts after the
  // report's pages.
  void SetChartsInPdf(bool on);
  bool ChartsInPdf() const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus();
  void BuildToolBar();
  void PlaceFromSettings();
  void AdditionalFiguresToggled(bool on);
  // The window's width at which the box shows a whole report line.
  int WidthForOneLine() const;
  // The report of the current type into the box; the data file it was
  // written from, or nothing for a type that is neither system.
  std::optional<std::string> WriteReport();
  // The insertion point at the start of the text, the view at its top.
  void ShowFromTheTop();
  // Ctrl+`key` to the control that has the focus, as if typed.
  void SendKeystroke(int key);
  // The dialog the two save-as commands open, with its title, extension
  // and filter; empty when cancelled.
  QString AskSaveName(const QString& title, const QString& suffix);
  void SetZoom(int percent);
  void ApplyZoom();
  // The box's document as the report is printed, saved and copied: at
  // another zoom than actual size, a copy of it in the report's own font.
  const QTextDocument& ReportDocument();

  WindowContext context_;
  QTextEdit* ReportRTB = nullptr;
  QToolBar* tbToolBar = nullptr;
  std::vector<QAction*> buttons_;
  QAction* additionalFigures_ = nullptr;
  QAction* chartsInPdf_ = nullptr;
  // The charts of the report in the box, for its PDF file; nothing when
  // the box holds no report with charts (an opened RTF file, a cleared box,
  // a test that cannot be computed).
  std::optional<TestCharts> charts_;
  StatusPanels* panels_ = nullptr;
  int zoom_ = 100;
  std::unique_ptr<QTextDocument> unzoomed_;
};

}  // namespace kodra
