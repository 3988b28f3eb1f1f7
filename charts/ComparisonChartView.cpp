#include "charts/ComparisonChartView.h"

#include <QPainter>
#include <cmath>

#include "charts/ChartPainter.h"

namespace kodra {

ComparisonChartView::ComparisonChartView(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setMinimumWidth(480);
}

void ComparisonChartView::SetCharts(std::optional<ComparisonCharts> charts) {
  charts_ = std::move(charts);
  KeepLeastHeight();
  updateGeometry();
  update();
}

int ComparisonChartView::LeastHeight(int width) const {
  const double pt = logicalDpiY() / 72.0;
  const double points = charts_ ? LeastComparisonHeight(*charts_, width / pt) : 0;
  return static_cast<int>(std::ceil(points * pt));
}

void ComparisonChartView::KeepLeastHeight() {
  setMinimumHeight(LeastHeight(width()));
}

void ComparisonChartView::resizeEvent(QResizeEvent* event) {
  KeepLeastHeight();
  QWidget::resizeEvent(event);
}

QSize ComparisonChartView::sizeHint() const {
  const double pt = logicalDpiY() / 72.0;
  const int width = 900;
  const double points = charts_ ? PreferredComparisonHeight(*charts_, width / pt) : 0;
  return QSize(width, std::max(minimumHeight(), static_cast<int>(points * pt)));
}

void ComparisonChartView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  if (charts_) PaintComparisonCharts(painter, QRectF(rect()), *charts_);
}

}  // namespace kodra
