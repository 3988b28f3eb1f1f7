/*
 * Turns the charts of one test, or of compared tests, into images, PNG and SVG bytes, and pages.
 * Of wraps either kind of charts in a PaintFn; ImageOf, SvgOf or PageOf then prepares the device,
 * fills the area white and has the function paint into it. The PNG functions encode the finished
 * image, and ChartPdf runs the page function on a writer of its own.
 */
#include "charts/ChartFiles.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <functional>

#include "charts/ChartPainter.h"
#include "charts/PngBytes.h"

namespace kodra {
namespace {

// What a picture or a page shows: `paint(painter, area)`.
using PaintFn = std::function<void(QPainter&, const QRectF&)>;

QImage ImageOf(QSize size, const PaintFn& paint) {
  QImage image(size, QImage::Format_RGB32);
  // An empty size, or one too large to allocate, gives a null image, which no painter can draw on;
  // the caller gets it as it is.
  if (image.isNull()) return image;
  image.fill(Qt::white);
  QPainter painter(&image);
  paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
  return image;
}

QByteArray SvgOf(QSize size, const PaintFn& paint) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  // The painter sizes fonts and pens by this: 96 / 72 gives 1.33 units to a point, so an 11 point
  // title is about 14.7 units high.
  svg.setResolution(96);
  svg.setTitle(QStringLiteral("KODRA charts"));
  QPainter painter;
  if (!painter.begin(&svg)) return {};
  painter.fillRect(QRectF(QPointF(0, 0), QSizeF(size)), Qt::white);
  paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
  // The generator completes the document only when painting ends, so the bytes are not whole
  // before this.
  if (!painter.end()) return {};
  return bytes;
}

void PageOf(QPainter& painter, QPagedPaintDevice& device, bool newPage, const PaintFn& paint) {
  if (newPage) device.newPage();
  const QRectF area(0, 0, device.width(), device.height());
  painter.save();
  painter.fillRect(area, Qt::white);
  paint(painter, area);
  painter.restore();
}

// The function keeps a reference, so the charts must outlive it; the callers here use it up within
// one call.
PaintFn Of(const TestCharts& charts) {
  return [&charts](QPainter& p, const QRectF& area) { PaintTestCharts(p, area, charts); };
}

PaintFn Of(const ComparisonCharts& charts) {
  return [&charts](QPainter& p, const QRectF& area) { PaintComparisonCharts(p, area, charts); };
}

}  // namespace

QImage ChartImage(const TestCharts& charts, QSize size) {
  return ImageOf(size, Of(charts));
}

QByteArray ChartPng(const TestCharts& charts, QSize size) {
  return PngBytes(ChartImage(charts, size));
}

QByteArray ChartSvg(const TestCharts& charts, QSize size) {
  return SvgOf(size, Of(charts));
}

void PaintChartPage(QPainter& painter, QPagedPaintDevice& device, const TestCharts& charts,
                    bool newPage) {
  PageOf(painter, device, newPage, Of(charts));
}

QImage ComparisonChartImage(const ComparisonCharts& charts, QSize size) {
  return ImageOf(size, Of(charts));
}

QByteArray ComparisonChartPng(const ComparisonCharts& charts, QSize size) {
  return PngBytes(ComparisonChartImage(charts, size));
}

QByteArray ComparisonChartSvg(const ComparisonCharts& charts, QSize size) {
  return SvgOf(size, Of(charts));
}

void PaintComparisonChartPage(QPainter& painter, QPagedPaintDevice& device,
                              const ComparisonCharts& charts, bool newPage) {
  PageOf(painter, device, newPage, [&charts, &device](QPainter& p, const QRectF& page) {
    const double pt = device.logicalDpiY() / 72.0;
    // A plot on paper reads best no flatter than the test's own chart
    // page has it: some six tenths of its width high.
    const double width = page.width() / pt;
    // The height is worked out in points and turned into device units at the end. On a page 468
    // points wide, two pivot lines prefer 253 points, so 0.6 * 468 = 280.8 is taken; eight lines
    // need four legend rows and get their 292.
    const double height = std::max(PreferredComparisonHeight(charts, width), 0.6 * width) * pt;
    PaintComparisonCharts(
        p, QRectF(page.topLeft(), QSizeF(page.width(), std::min(height, page.height()))), charts);
  });
}

QByteArray ChartPdf(const TestCharts& charts) {
  QByteArray bytes;
  {
    // Declared in this order so that the painter goes first, then the writer, then the buffer, all
    // before the bytes are returned.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("KODRA"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                     QMarginsF(1, 1, 1, 1), QPageLayout::Inch));
    QPainter painter;
    if (!painter.begin(&writer)) return {};
    PaintChartPage(painter, writer, charts, false);
    if (!painter.end()) return {};
  }
  return bytes;
}

}  // namespace kodra
