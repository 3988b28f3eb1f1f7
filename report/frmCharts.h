#pragma once
// The Charts window: the charts of the open test one under the other (the
// pivot's depths along its radius or the grid's map, then the distribution
// curve), drawn again whenever the test changes; Copy, Save as PNG...,
// Save as SVG... and Print.... A test that cannot be computed shows the
// message its report gives, and no chart.

#include <QMainWindow>
#include <optional>
#include <string>

#include "analysis/charts/ChartValue.h"
#include "qtsupport/WindowContext.h"

class QBoxLayout;
class QLabel;
class QScrollArea;

namespace kodra {

class ChartView;
class FiguresTable;
class StatusPanels;

class frmCharts : public QMainWindow {
  Q_OBJECT

 public:
  explicit frmCharts(WindowContext context, QWidget* parent = nullptr);
  ~frmCharts() override;

  ChartView& View() const { return *view_; }
  // The test's additional figures and what its readings show, beside the
  // charts (under them when the window is narrow).
  FiguresTable& Figures() const { return *figures_; }
  // The text shown instead of the charts; empty when there are charts.
  QString Message() const;
  StatusPanels& Status() const { return *panels_; }
  // Beside the charts, on their right (under them when the window is
  // narrow): the figures table, and room for more of the test's figures.
  QBoxLayout* SideLayout() const { return side_; }

  // The charts of the working record as it is now, drawn at once.
  void Redraw();
  // Redraws when the working record, its type or its file changed since
  // the charts were last drawn; cheap when nothing did.
  void FollowTest();

  // The commands.
  void CopyCharts();
  void SaveAsPng();
  void SaveAsSvg();
  void Print();

 protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildMenus();
  // What the charts were drawn from: type, file and the record's bytes.
  std::string TestKey() const;
  // The charts as a picture the size they are shown at (at least a
  // readable size), for the clipboard and the PNG and SVG files.
  QSize PictureSize() const;
  // Asks for a name under `title` and saves the charts there as `make`
  // writes them (PNG, SVG), telling the user when that fails.
  void SaveChartsAs(const QString& title, const char* extension,
                    QByteArray (*make)(const TestCharts&, QSize));

  WindowContext context_;
  ChartView* view_ = nullptr;
  QLabel* message_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  QBoxLayout* row_ = nullptr;
  QBoxLayout* side_ = nullptr;
  FiguresTable* figures_ = nullptr;
  StatusPanels* panels_ = nullptr;
  std::string drawnFrom_;
};

}  // namespace kodra
