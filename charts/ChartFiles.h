#pragma once
// The charts of a test as files and on paper: a PNG or SVG picture of a
// given size, and pages of a PDF file or the printer. All of them are the
// renderer's drawing (ChartPainter.h) at the device's own resolution.

#include <QByteArray>
#include <QImage>
#include <QSize>

#include "analysis/charts/ChartValue.h"
#include "analysis/charts/ComparisonCharts.h"

class QPainter;
class QPagedPaintDevice;

namespace kodra {

// The size a picture has when none is asked for, in pixels.
inline constexpr int DefaultChartWidth = 1200;
inline constexpr int DefaultChartHeight = 900;

// Every chart of the test one under the other on white, `size` pixels.
QImage ChartImage(const TestCharts& charts, QSize size);
// The same encoded as PNG, or as an SVG document (one element per bar or
// cell); empty when it could not be made.
QByteArray ChartPng(const TestCharts& charts, QSize size);
QByteArray ChartSvg(const TestCharts& charts, QSize size);

// Paints the charts on one page of `device`, inside the area `painter`
// (active on `device`) paints in: the device's margins are its own. With
// `newPage` a new page is begun first (after pages of other content).
void PaintChartPage(QPainter& painter, QPagedPaintDevice& device, const TestCharts& charts,
                    bool newPage);

// The charts on Letter paper in portrait with one-inch margins, as a PDF
// file's bytes; empty when it could not be made.
QByteArray ChartPdf(const TestCharts& charts);

// The charts of compared tests alike: a picture of `size` pixels on
// white, as PNG or SVG, and a page of `device`, where the chart stands at
// the top at the height it would like at the page's width, six tenths of
// the width at least and the page's height at most, not stretched over
// the page.
QImage ComparisonChartImage(const ComparisonCharts& charts, QSize size);
QByteArray ComparisonChartPng(const ComparisonCharts& charts, QSize size);
QByteArray ComparisonChartSvg(const ComparisonCharts& charts, QSize size);
void PaintComparisonChartPage(QPainter& painter, QPagedPaintDevice& device,
                              const ComparisonCharts& charts, bool newPage);

}  // namespace kodra
