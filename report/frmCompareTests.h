#pragma once
// The Compare Tests window: test files of one field side by side, one
// column per test and one row per figure, each change from the reference
// test with its sign and whether it is better or worse; below the table
// (the border between them dragged to share the room) the pivots' depths
// overlaid or the grids' maps side by side on one colour scale. The files
// are read when they are added; the window never writes to them.

#include <QMainWindow>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "analysis/compare/TestComparison.h"
#include "qtsupport/WindowContext.h"

class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;
class QSplitter;
class QTableWidget;

namespace kodra {

class ComparisonChartView;

class frmCompareTests : public QMainWindow {
  Q_OBJECT
 public:
  explicit frmCompareTests(WindowContext context, QWidget* parent = nullptr);
  ~frmCompareTests() override;

  // The files in their order (as given), and the reference among them.
  QStringList Files() const;
  int Reference() const { return reference_; }
  // The comparison the table shows; nothing with fewer than two tests or
  // when the reference has no figures.
  const std::optional<TestComparison>& Comparison() const { return comparison_; }

  void AddFiles(const QStringList& paths);
  void RemoveTest(int index);
  void MoveTest(int index, int by);
  void SetReference(int index);

  // The commands of the menu and the buttons.
  void AddTests();
  void SaveAsCsv();
  void SaveAsPdf();
  void Print();
  void Copy();

  QTableWidget& Table() const { return *table_; }
  QLabel& LeftOut() const { return *leftOut_; }
  // The charts of the comparison; hidden while there is none.
  ComparisonChartView& ChartView() const { return *chart_; }
  QSplitter& Splitter() const { return *splitter_; }

 protected:
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dropEvent(QDropEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  struct Offered;
  QString AskSaveName(const char* title, const char* filter, const char* suffix);
  std::vector<TestToCompare> Tests() const;  // the offered files as the comparison reads them
  void Compare();
  void ShowList();
  void ShowTable();
  void ShowCharts(const std::vector<TestToCompare>& tests);
  int Selected() const;
  // The table's height with its header and its first `rows` rows.
  int TableHeight(int rows) const;
  // The room between the table and the chart, until the user moves the
  // border between them.
  void ShareRoom();

  WindowContext context_;
  std::vector<Offered> offered_;
  int reference_ = 0;
  std::optional<TestComparison> comparison_;
  std::string why_;  // why there is no comparison
  bool borderMoved_ = false;

  QListWidget* list_ = nullptr;
  QTableWidget* table_ = nullptr;
  QLabel* leftOut_ = nullptr;
  QSplitter* splitter_ = nullptr;
  QScrollArea* chartArea_ = nullptr;
  ComparisonChartView* chart_ = nullptr;
  QPushButton* remove_ = nullptr;
  QPushButton* up_ = nullptr;
  QPushButton* down_ = nullptr;
  QPushButton* reference_button_ = nullptr;
  std::vector<QAction*> withComparison_;  // the commands that need a comparison
};

}  // namespace kodra
