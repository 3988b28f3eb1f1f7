#pragma once
// The chart of compared tests in a widget, drawn to fill it: the pivots'
// lines on one pair of axes or the grids' maps side by side. It is never
// less high than the chart can be drawn in at its width (put it in a
// scroll area).

#include <QWidget>
#include <optional>

#include "analysis/charts/ComparisonCharts.h"

namespace kodra {

class ComparisonChartView : public QWidget {
  Q_OBJECT

 public:
  explicit ComparisonChartView(QWidget* parent = nullptr);

  // The charts to show; nothing clears the view.
  void SetCharts(std::optional<ComparisonCharts> charts);
  const std::optional<ComparisonCharts>& Charts() const { return charts_; }

  QSize sizeHint() const override;
  // The least height the charts can be drawn in at `width` pixels wide.
  int LeastHeight(int width) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void KeepLeastHeight();

  std::optional<ComparisonCharts> charts_;
};

}  // namespace kodra
