#pragma once
// The one renderer of the charts: draws a test's chart values, and those
// of tests compared side by side, with QPainter on whatever it paints on
// (the Charts and Compare Tests windows, an image, an SVG file, PDF pages,
// the printer), each at its own resolution. Sizes are in
// points and follow the device's resolution; a chart's colours, texts and
// positions are the values' own.

#include <QRectF>

#include "analysis/charts/ChartValue.h"
#include "analysis/charts/ComparisonCharts.h"

class QPainter;

namespace kodra {

// Each chart in `area` (device coordinates of `painter`).
void PaintDepthChart(QPainter& painter, const QRectF& area, const DepthChart& chart);
void PaintGridMap(QPainter& painter, const QRectF& area, const GridMap& map);
void PaintDistributionCurve(QPainter& painter, const QRectF& area, const DistributionCurve& curve);

// The plot inside the area of a depth chart or a distribution curve on
// `painter`'s device: where the axes' ranges are drawn.
QRectF ChartPlotRect(const QPainter& painter, const QRectF& area);

// The charts of a test in the order they are shown: the pivot's depths or
// the grid's map, then the distribution curve.
int ChartCount(const TestCharts& charts);

// How tall chart `index` would like to be, in points, at `width` points
// wide: the map grows with its rows.
double PreferredChartHeight(const TestCharts& charts, int index, double width);

// Chart `index` in `area`.
void PaintChart(QPainter& painter, const QRectF& area, const TestCharts& charts, int index);

// Every chart one under the other in `area`, each given a share of its
// height in proportion to the height it would like.
void PaintTestCharts(QPainter& painter, const QRectF& area, const TestCharts& charts);

// The charts of compared tests: the pivots' lines on one pair of axes
// with a legend of the tests under them, or the grids' maps in rows on
// their one colour scale, with one scale and one key for all of them.
void PaintComparedDepths(QPainter& painter, const QRectF& area, const ComparedDepthChart& chart);
void PaintComparedMaps(QPainter& painter, const QRectF& area, const ComparedMaps& maps);

// Whichever of the two the comparison has, in `area`.
void PaintComparisonCharts(QPainter& painter, const QRectF& area, const ComparisonCharts& charts);

// How tall the comparison's chart would like to be, in points, at `width`
// points wide: the legend grows with the tests, the maps with their rows.
double PreferredComparisonHeight(const ComparisonCharts& charts, double width);
// The least height it can be drawn in, in points, at `width` points wide:
// a plot that still reads, maps of cells 4 x 5 points.
double LeastComparisonHeight(const ComparisonCharts& charts, double width);

}  // namespace kodra
