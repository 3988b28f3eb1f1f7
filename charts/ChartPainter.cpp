#include "charts/ChartPainter.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <optional>

namespace kodra {
namespace {

// One face for every chart in every file: an SVG file otherwise names a
// generic family that each reader resolves its own way.
constexpr const char* ChartFamily = "DejaVu Sans";

const QColor Ink(0x20, 0x20, 0x20);
const QColor GridGrey(0xdd, 0xdd, 0xdd);
const QColor CurveBlue(0x31, 0x68, 0x8e);
const QColor QuarterShade(0xee, 0xee, 0xee);

QString Text(const std::string& ascii) {
  return QString::fromLatin1(ascii.data(), static_cast<qsizetype>(ascii.size()));
}

QColor ColourOfBand(ColourCode band) {
  const std::optional<Rgb> rgb = ColourOf(band);
  return rgb ? QColor(rgb->R, rgb->G, rgb->B) : Ink;
}

QColor ToColor(Rgb rgb) {
  return QColor(rgb.R, rgb.G, rgb.B);
}

// Points of this device, and the fonts and pens of a chart in them.
class Canvas {
 public:
  explicit Canvas(QPainter& painter)
      : p(painter), pt(painter.device() ? painter.device()->logicalDpiY() / 72.0 : 1.0) {}

  QFont Font(double points, bool bold = false) const {
    QFont f(ChartFamily);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
  }
  QFontMetricsF Metrics(const QFont& f) const { return QFontMetricsF(f, p.device()); }
  QPen Pen(const QColor& c, double points, Qt::PenStyle style = Qt::SolidLine) const {
    QPen pen(c, std::max(points * pt, 0.5), style);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
  }

  // Text with its box's corner or middle at a point, written from its
  // baseline (no layout of a box, which costs more than the glyphs).
  void Write(const QString& text, const QFont& f, const QPointF& at, Qt::Alignment align,
             const QColor& colour = Ink) {
    if (!lastFont_ || *lastFont_ != f) {
      lastFont_ = f;
      lastMetrics_.emplace(f, p.device());
    }
    // Always: a restore() may have taken the painter's font back.
    p.setFont(f);
    const QFontMetricsF& m = *lastMetrics_;
    const double w = (align & (Qt::AlignRight | Qt::AlignHCenter)) ? m.horizontalAdvance(text) : 0;
    const double h = m.height();
    double x = at.x();
    double y = at.y();
    if (align & Qt::AlignRight) x -= w;
    if (align & Qt::AlignHCenter) x -= w / 2;
    if (align & Qt::AlignBottom) y -= h;
    if (align & Qt::AlignVCenter) y -= h / 2;
    p.setPen(colour);
    p.drawText(QPointF(x, y + m.ascent()), text);
  }

  QPainter& p;
  const double pt;  // device units per point

 private:
  // The font last written with, and its metrics: a chart writes most of
  // its texts in one font one after the other.
  std::optional<QFont> lastFont_;
  std::optional<QFontMetricsF> lastMetrics_;
};

// Where a value of an axis stands between two device positions.
struct Scale {
  double From, To;  // axis values
  double A, B;      // device positions of From and To
  double operator()(double v) const { return A + (v - From) / (To - From) * (B - A); }
};

Scale XScale(const ChartAxis& axis, const QRectF& plot) {
  const double to = axis.To > axis.From ? axis.To : axis.From + 1;
  return {axis.From, to, plot.left(), plot.right()};
}
Scale YScale(const ChartAxis& axis, const QRectF& plot) {
  const double to = axis.To > axis.From ? axis.To : axis.From + 1;
  return {axis.From, to, plot.bottom(), plot.top()};
}

QString AxisTitle(const ChartAxis& axis) {
  QString t = Text(axis.Title);
  if (!axis.Unit.empty()) t += QStringLiteral(" (") + Text(axis.Unit) + QLatin1Char(')');
  return t;
}

// The room a chart leaves around its plot, in points.
struct Margins {
  double Left = 62, Top = 46, Right = 132, Bottom = 44;
};

QRectF PlotRect(const Canvas& c, const QRectF& area, const Margins& m) {
  return area.adjusted(m.Left * c.pt, m.Top * c.pt, -m.Right * c.pt, -m.Bottom * c.pt);
}

void PaintTitle(Canvas& c, const QRectF& area, const std::string& title) {
  c.Write(Text(title), c.Font(11, true), QPointF(area.left() + 8 * c.pt, area.top() + 6 * c.pt),
          Qt::AlignLeft | Qt::AlignTop);
}

// Grid lines, ticks, labels and titles of both axes; the frame round the
// plot.
void PaintAxes(Canvas& c, const QRectF& plot, const ChartAxis& x, const ChartAxis& y) {
  const Scale sx = XScale(x, plot);
  const Scale sy = YScale(y, plot);
  const QFont labels = c.Font(8);
  c.p.setBrush(Qt::NoBrush);
  for (const ChartTick& t : y.Ticks) {
    const double at = sy(t.Value);
    c.p.setPen(c.Pen(GridGrey, 0.6));
    c.p.drawLine(QPointF(plot.left(), at), QPointF(plot.right(), at));
    c.Write(Text(t.Label), labels, QPointF(plot.left() - 4 * c.pt, at),
            Qt::AlignRight | Qt::AlignVCenter);
  }
  for (const ChartTick& t : x.Ticks) {
    const double at = sx(t.Value);
    c.p.setPen(c.Pen(Ink, 0.8));
    c.p.drawLine(QPointF(at, plot.bottom()), QPointF(at, plot.bottom() + 3 * c.pt));
    c.Write(Text(t.Label), labels, QPointF(at, plot.bottom() + 4 * c.pt),
            Qt::AlignHCenter | Qt::AlignTop);
  }
  c.p.setPen(c.Pen(Ink, 0.8));
  c.p.drawRect(plot);
  const QFont titles = c.Font(8.5);
  c.Write(AxisTitle(x), titles, QPointF(plot.center().x(), plot.bottom() + 18 * c.pt),
          Qt::AlignHCenter | Qt::AlignTop);
  c.p.save();
  c.p.translate(plot.left() - 46 * c.pt, plot.center().y());
  c.p.rotate(-90);
  c.Write(AxisTitle(y), titles, QPointF(0, 0), Qt::AlignHCenter | Qt::AlignVCenter);
  c.p.restore();
}

Qt::PenStyle StyleOf(ReferenceKind kind) {
  switch (kind) {
    case ReferenceKind::Average: return Qt::SolidLine;
    case ReferenceKind::BelowBand:
    case ReferenceKind::AboveBand: return Qt::DashLine;
    case ReferenceKind::LowQuarter: return Qt::DashDotLine;
  }
  return Qt::SolidLine;
}

// The reference lines across the plot, each labelled in the right margin;
// labels that would overlap are moved apart.
void PaintReferenceLines(Canvas& c, const QRectF& plot, const ChartAxis& y,
                         const std::vector<ReferenceLine>& lines) {
  const Scale sy = YScale(y, plot);
  const QFont f = c.Font(7.5);
  const double h = c.Metrics(f).height();
  std::vector<std::pair<double, std::size_t>> order;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const double at = std::clamp(sy(lines[i].Value), plot.top(), plot.bottom());
    c.p.setPen(
        c.Pen(Ink, lines[i].Kind == ReferenceKind::Average ? 1.3 : 0.9, StyleOf(lines[i].Kind)));
    c.p.drawLine(QPointF(plot.left(), at), QPointF(plot.right(), at));
    order.push_back({at, i});
  }
  std::sort(order.begin(), order.end());
  double last = -1e300;
  for (auto& [at, i] : order) {
    const double y0 = std::max(at, last + h);
    last = y0;
    c.p.setPen(c.Pen(Ink, 0.5, Qt::DotLine));
    c.p.drawLine(QPointF(plot.right(), at), QPointF(plot.right() + 4 * c.pt, y0));
    c.Write(Text(lines[i].Label), f, QPointF(plot.right() + 6 * c.pt, y0),
            Qt::AlignLeft | Qt::AlignVCenter);
  }
}

// A small square of colour and its name, one after the other along a row;
// returns where the row ends.
double LegendEntry(Canvas& c, double x, double y, const QColor& colour, const QString& name) {
  const QFont f = c.Font(7.5);
  const double s = 7 * c.pt;
  c.p.setPen(Qt::NoPen);
  c.p.setBrush(colour);
  c.p.drawRect(QRectF(x, y - s / 2, s, s));
  c.Write(name, f, QPointF(x + s + 3 * c.pt, y), Qt::AlignLeft | Qt::AlignVCenter);
  return x + s + 3 * c.pt + c.Metrics(f).horizontalAdvance(name) + 10 * c.pt;
}

}  // namespace

void PaintDepthChart(QPainter& painter, const QRectF& area, const DepthChart& chart) {
  Canvas c(painter);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  const QRectF plot = PlotRect(c, area, Margins{});
  PaintTitle(c, area, chart.Title);
  double x = plot.left();
  const double legendY = area.top() + 30 * c.pt;
  x = LegendEntry(c, x, legendY, ColourOfBand(ColourCode::Red), "More than 20 % below average");
  x = LegendEntry(c, x, legendY, ColourOfBand(ColourCode::Green), "Within 20 %");
  LegendEntry(c, x, legendY, ColourOfBand(ColourCode::Blue), "More than 20 % above average");
  PaintAxes(c, plot, chart.X, chart.Y);

  // A bar per gauge, from 0 to its depth; never thinner than a hair.
  const Scale sx = XScale(chart.X, plot);
  const Scale sy = YScale(chart.Y, plot);
  const double width = std::max(std::abs(sx(chart.BarWidth) - sx(0)), 0.8 * c.pt);
  painter.setClipRect(plot);
  painter.setPen(Qt::NoPen);
  for (const GaugeBar& bar : chart.Bars) {
    const double top = sy(std::max(0.0, bar.Depth));
    painter.setBrush(ColourOfBand(bar.Band));
    painter.drawRect(QRectF(sx(bar.Distance) - width / 2, top, width, plot.bottom() - top));
  }
  painter.setClipping(false);
  PaintReferenceLines(c, plot, chart.Y, chart.Lines);

  // The last tower and the end of the overhang: a dotted upright line,
  // named at the top of the plot on either side of it.
  const QFont f = c.Font(7.5);
  for (std::size_t i = 0; i < chart.Markers.size(); ++i) {
    const ChartMarker& m = chart.Markers[i];
    const double at = sx(m.At);
    painter.setPen(c.Pen(Ink, 1, Qt::DotLine));
    painter.drawLine(QPointF(at, plot.top()), QPointF(at, plot.bottom()));
    const bool left = i == 0 && chart.Markers.size() > 1;
    c.Write(Text(m.Label), f, QPointF(at + (left ? -3 : 3) * c.pt, plot.top() - 2 * c.pt),
            (left ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignBottom);
  }
  painter.restore();
}

void PaintDistributionCurve(QPainter& painter, const QRectF& area, const DistributionCurve& curve) {
  Canvas c(painter);
  painter.save();
  const QRectF plot = PlotRect(c, area, Margins{});
  PaintTitle(c, area, curve.Title);
  const Scale sx = XScale(curve.X, plot);
  const Scale sy = YScale(curve.Y, plot);
  // The driest quarter of the area, shaded, under everything else.
  for (const ChartMarker& m : curve.Markers) {
    const QRectF shade(QPointF(sx(m.At), plot.top()), QPointF(plot.right(), plot.bottom()));
    painter.fillRect(shade, QuarterShade);
    c.Write(Text(m.Label), c.Font(7.5), QPointF(shade.center().x(), plot.top() + 3 * c.pt),
            Qt::AlignHCenter | Qt::AlignTop);
  }
  PaintAxes(c, plot, curve.X, curve.Y);
  c.Write(QStringLiteral("Area above the average: %1 %").arg(curve.AreaAboveAverage, 0, 'f', 1),
          c.Font(8), QPointF(plot.left(), area.top() + 30 * c.pt),
          Qt::AlignLeft | Qt::AlignVCenter);
  PaintReferenceLines(c, plot, curve.Y, curve.Lines);

  QPolygonF line;
  line.reserve(static_cast<qsizetype>(curve.Points.size()));
  for (const ChartPoint& p : curve.Points) line << QPointF(sx(p.X), sy(p.Y));
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setClipRect(plot.adjusted(-2 * c.pt, -2 * c.pt, 2 * c.pt, 2 * c.pt));
  painter.setPen(c.Pen(CurveBlue, 1.8));
  painter.setBrush(Qt::NoBrush);
  painter.drawPolyline(line);
  painter.restore();
}

namespace {

// A line as separate straight strokes, dashed here along its length with
// `dash` (lengths in line widths). A wide antialiased polyline is stroked
// as one outline with its joins, some 8 ms for 300 gauges; its strokes
// one by one take a tenth of that, and at these widths the joins do not
// show.
void AddStrokes(const QPolygonF& points, const std::vector<double>& dash, double width,
                std::vector<QLineF>& strokes) {
  std::size_t k = 0;
  bool on = true;
  double left = dash.empty() ? 0 : dash[0] * width;  // of the current dash or gap
  for (qsizetype i = 1; i < points.size(); ++i) {
    const QLineF segment(points[i - 1], points[i]);
    if (dash.empty()) {
      strokes.push_back(segment);
      continue;
    }
    const double length = segment.length();
    double at = 0;
    while (length - at > left) {
      if (on && left > 0) {
        strokes.emplace_back(segment.pointAt(at / length), segment.pointAt((at + left) / length));
      }
      at += left;
      k = (k + 1) % dash.size();
      left = dash[k] * width;
      on = !on;
    }
    if (on && length > at) strokes.emplace_back(segment.pointAt(at / length), segment.p2());
    left -= length - at;
  }
}

// How a map is drawn: alone in its chart, or as one of several side by
// side, small, where figures that would not fit their cells are left out,
// only some columns are numbered and the contours are drawn stroke by
// stroke (twelve maps' contours stroked whole take some 10 ms).
struct MapLook {
  bool AxisTitles = true;
  bool OnlyFiguresThatFit = false;
};

// A pen style's dashes in line widths, as Qt draws them.
std::vector<double> DashesOf(Qt::PenStyle style) {
  switch (style) {
    case Qt::DashLine: return {4, 2};
    case Qt::DotLine: return {1, 2};
    case Qt::DashDotLine: return {4, 2, 1, 2};
    default: return {};
  }
}

// Where a map's cells stand: `Plot` holds them exactly.
struct MapCells {
  QRectF Plot;
  double CellW = 0;
  double CellH = 0;
};

// The cells of a map of `columns` x `rows` in `plot`: no wider than three
// times their height, the map centred across.
MapCells FitMap(const QRectF& plot, int columns, int rows) {
  const double cellH = plot.height() / rows;
  const double cellW = std::min(plot.width() / columns, 3 * cellH);
  return {QRectF(plot.left() + (plot.width() - cellW * columns) / 2, plot.top(), cellW * columns,
                 cellH * rows),
          cellW, cellH};
}

// Every `step`-th number (and the first) where all of them would run
// into each other.
int LabelStep(double room, double needed) {
  for (const int step : {1, 2, 5, 10, 20}) {
    if (step * room >= needed) return step;
  }
  return 50;
}

// The map in its cells: the columns' and rows' numbers, the cells on the
// scale, the contours, the depths and the band's outlines and symbols.
void PaintMapCells(Canvas& c, const QRectF& area, const MapCells& at, const GridMap& map,
                   const MapLook& look) {
  QPainter& painter = c.p;
  const QRectF& plot = at.Plot;
  const double cellW = at.CellW;
  const double cellH = at.CellH;
  const QFont labels = c.Font(8);
  if (look.AxisTitles) {
    c.Write(QStringLiteral("X Axis"), c.Font(8.5),
            QPointF(plot.center().x(), area.top() + 24 * c.pt), Qt::AlignHCenter | Qt::AlignTop);
  }
  const int columnStep =
      look.OnlyFiguresThatFit
          ? LabelStep(cellW,
                      c.Metrics(labels).horizontalAdvance(QString::number(map.Columns)) + 3 * c.pt)
          : 1;
  for (int col = 1; col <= map.Columns; ++col) {
    if (col != 1 && col % columnStep != 0) continue;
    c.Write(QString::number(col), labels,
            QPointF(plot.left() + (col - 0.5) * cellW, plot.top() - 2 * c.pt),
            Qt::AlignHCenter | Qt::AlignBottom);
  }
  const int rowStep = c.Metrics(labels).height() > cellH ? 5 : 1;
  for (int row = 1; row <= map.Rows; ++row) {
    if (row != 1 && row % rowStep != 0) continue;
    c.Write(QString::number(row), labels,
            QPointF(plot.left() - 4 * c.pt, plot.top() + (row - 0.5) * cellH),
            Qt::AlignRight | Qt::AlignVCenter);
  }
  if (look.AxisTitles) {
    painter.save();
    painter.translate(plot.left() - 26 * c.pt, plot.center().y());
    painter.rotate(-90);
    c.Write(QStringLiteral("Y Axis"), c.Font(8.5), QPointF(0, 0),
            Qt::AlignHCenter | Qt::AlignVCenter);
    painter.restore();
  }

  // The cells, each on the scale, its depth in it. A small map's figures
  // stand beside the band's symbols, never on them, made smaller to fit,
  // down to what is still read.
  const double outline = std::min(2.0 * c.pt, cellH / 6);
  const double symbol = std::min(cellH * 0.32, 7 * c.pt);
  double textPoints = std::clamp(cellH / c.pt * 0.5, 4.0, 9.0);
  double beside = 0;  // the room the symbol takes at the cell's left
  if (look.OnlyFiguresThatFit) {
    for (const MapCell& cell : map.Cells) {
      if (cell.Symbol != BandSymbol::None) beside = 2 * outline + 1.5 * c.pt + symbol;
    }
    const QFontMetricsF m = c.Metrics(c.Font(textPoints));
    double widest = 0;
    for (const MapCell& cell : map.Cells) {
      widest = std::max(widest, m.horizontalAdvance(Text(cell.Text)) + 3 * c.pt);
    }
    if (widest > cellW - beside) textPoints *= std::max(cellW - beside, 0.0) / widest;
  }
  // Cells narrower than their symbols leave no room at all: no figures,
  // and no font of no size (which Qt warns of on the console).
  const QFont cellFont = c.Font(std::max(textPoints, 1.0));
  painter.setRenderHint(QPainter::Antialiasing, false);
  for (const MapCell& cell : map.Cells) {
    const QRectF r(plot.left() + (cell.Column - 1) * cellW, plot.top() + (cell.Row - 1) * cellH,
                   cellW, cellH);
    painter.setPen(c.Pen(Qt::white, 0.5));
    painter.setBrush(ToColor(cell.Fill));
    painter.drawRect(r);
  }
  // Contours over the cells: a white line under a dark one, so that they
  // read on the dark and the light end of the scale alike.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setClipRect(plot);
  std::vector<QLineF> strokes;
  for (const ContourLine& contour : map.Contours) {
    const Qt::PenStyle style = StyleOf(contour.Kind);
    for (const std::vector<ChartPoint>& points : contour.Lines) {
      QPolygonF line;
      for (const ChartPoint& p : points) {
        line << QPointF(plot.left() + p.X * cellW, plot.top() + p.Y * cellH);
      }
      painter.setBrush(Qt::NoBrush);
      if (look.OnlyFiguresThatFit) {
        strokes.clear();
        AddStrokes(line, {}, 0, strokes);
        painter.setPen(c.Pen(Qt::white, 2.4));
        painter.drawLines(strokes.data(), static_cast<int>(strokes.size()));
        strokes.clear();
        AddStrokes(line, DashesOf(style), 1.1 * c.pt, strokes);
        painter.setPen(c.Pen(Ink, 1.1));
        painter.drawLines(strokes.data(), static_cast<int>(strokes.size()));
        continue;
      }
      painter.setPen(c.Pen(Qt::white, 2.4));
      painter.drawPolyline(line);
      painter.setPen(c.Pen(Ink, 1.1, style));
      painter.drawPolyline(line);
    }
  }
  painter.setClipping(false);

  // The depths over the lines, each on a patch of its cell's colour, so
  // that the lines never hide a figure. A small map leaves out figures
  // too small to read or too wide for their cells.
  const QFontMetricsF cellMetrics = c.Metrics(cellFont);
  const bool figures = !look.OnlyFiguresThatFit || textPoints >= 5.5;
  painter.setRenderHint(QPainter::Antialiasing, false);
  for (const MapCell& cell : map.Cells) {
    if (!figures) break;
    const QRectF r(plot.left() + (cell.Column - 1) * cellW, plot.top() + (cell.Row - 1) * cellH,
                   cellW, cellH);
    const QString figure = Text(cell.Text);
    const double w = cellMetrics.horizontalAdvance(figure) + 2 * c.pt;
    if (look.OnlyFiguresThatFit && w > cellW - beside) continue;
    const double h = std::min(cellMetrics.height(), cellH - 1);
    const QPointF centre = r.center() + QPointF(beside / 2, 0);
    painter.fillRect(QRectF(centre.x() - w / 2, centre.y() - h / 2, w, h), ToColor(cell.Fill));
    c.Write(figure, cellFont, centre, Qt::AlignCenter, ToColor(cell.Ink));
  }
  // Below or above the band: a thick outline in the band's colour and a
  // triangle pointing down or up, so that the shape tells what the colour
  // does.
  painter.setRenderHint(QPainter::Antialiasing, true);
  for (const MapCell& cell : map.Cells) {
    if (cell.Symbol == BandSymbol::None) continue;
    const QRectF r(plot.left() + (cell.Column - 1) * cellW, plot.top() + (cell.Row - 1) * cellH,
                   cellW, cellH);
    const double w = outline;
    painter.setPen(QPen(ColourOfBand(cell.Band), w));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r.adjusted(w / 2, w / 2, -w / 2, -w / 2));
    const double s = symbol;
    const QPointF o(r.left() + w + 1.5 * c.pt, r.top() + w + 1.5 * c.pt);
    QPolygonF triangle;
    if (cell.Symbol == BandSymbol::Below) {
      triangle << o << QPointF(o.x() + s, o.y()) << QPointF(o.x() + s / 2, o.y() + s);
    } else {
      triangle << QPointF(o.x(), o.y() + s) << QPointF(o.x() + s, o.y() + s)
               << QPointF(o.x() + s / 2, o.y());
    }
    painter.setPen(c.Pen(ToColor(cell.Fill), 0.4));
    painter.setBrush(ToColor(cell.Ink));
    painter.drawPolygon(triangle);
  }
}

// The colour scale in `bar`, wettest at the top, with its ticks.
void PaintColourScale(Canvas& c, const QRectF& bar, const ColourLegend& legend) {
  QPainter& painter = c.p;
  const QFont labels = c.Font(8);
  QLinearGradient gradient(bar.bottomLeft(), bar.topLeft());
  for (std::size_t i = 0; i < legend.Stops.size(); ++i) {
    gradient.setColorAt(legend.Stops.size() > 1 ? double(i) / (legend.Stops.size() - 1) : 0,
                        ToColor(legend.Stops[i]));
  }
  painter.setPen(c.Pen(Ink, 0.6));
  painter.setBrush(gradient);
  painter.drawRect(bar);
  const Scale sy{legend.From, legend.To > legend.From ? legend.To : legend.From + 1, bar.bottom(),
                 bar.top()};
  for (const ChartTick& t : legend.Ticks) {
    painter.setPen(c.Pen(Ink, 0.6));
    painter.drawLine(QPointF(bar.right(), sy(t.Value)),
                     QPointF(bar.right() + 3 * c.pt, sy(t.Value)));
    c.Write(Text(t.Label), labels, QPointF(bar.right() + 5 * c.pt, sy(t.Value)),
            Qt::AlignLeft | Qt::AlignVCenter);
  }
  c.Write(Text(legend.Title), labels, QPointF(bar.left(), bar.top() - 8 * c.pt),
          Qt::AlignLeft | Qt::AlignBottom);
}

// What the lines and the symbols stand for, from (x, y) on.
void PaintMapKey(Canvas& c, double x, double y, const std::vector<ContourLine>& contours,
                 const std::string& bandNote, const std::string& averageName = {}) {
  const QFont f = c.Font(7.5);
  const double left = x;
  for (const ContourLine& contour : contours) {
    if (contour.Kind == ReferenceKind::AboveBand) continue;  // named with the one below
    QString name = Text(contour.Label);
    if (contour.Kind == ReferenceKind::Average && !averageName.empty()) name = Text(averageName);
    if (contour.Kind == ReferenceKind::BelowBand) name = QStringLiteral("Average -20 % / +20 %");
    c.p.setPen(c.Pen(Ink, 1.4, StyleOf(contour.Kind)));
    c.p.drawLine(QPointF(x, y), QPointF(x + 22 * c.pt, y));
    c.Write(name, f, QPointF(x + 26 * c.pt, y), Qt::AlignLeft | Qt::AlignVCenter);
    x += 26 * c.pt + c.Metrics(f).horizontalAdvance(name) + 14 * c.pt;
  }
  c.Write(Text(bandNote), f, QPointF(left, y + 12 * c.pt), Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace

void PaintGridMap(QPainter& painter, const QRectF& area, const GridMap& map) {
  Canvas c(painter);
  painter.save();
  Margins margins;
  margins.Top = 52;
  margins.Right = 96;
  margins.Bottom = 40;
  margins.Left = 40;
  QRectF plot = PlotRect(c, area, margins);
  PaintTitle(c, area, map.Title);
  if (map.Columns < 1 || map.Rows < 1) {
    painter.restore();
    return;
  }
  const MapCells cells = FitMap(plot, map.Columns, map.Rows);
  plot = cells.Plot;
  PaintMapCells(c, area, cells, map, MapLook{});
  PaintColourScale(
      c,
      QRectF(plot.right() + 14 * c.pt, plot.top(), 12 * c.pt, std::min(plot.height(), 220 * c.pt)),
      map.Legend);
  PaintMapKey(c, plot.left(), plot.bottom() + 14 * c.pt, map.Contours, map.BandNote);
  painter.restore();
}

namespace {

constexpr double LegendRowPoints = 13;

QPen LinePen(const Canvas& c, const ComparedLine& line) {
  return c.Pen(ToColor(line.Colour), line.Width);
}

void DrawLine(QPainter& painter, const Canvas& c, const ComparedLine& line,
              const QPolygonF& points) {
  std::vector<QLineF> strokes;
  strokes.reserve(static_cast<std::size_t>(points.size()));
  AddStrokes(points, line.Dash, line.Width * c.pt, strokes);
  painter.setPen(LinePen(c, line));
  painter.drawLines(strokes.data(), static_cast<int>(strokes.size()));
}

// The legend of the overlaid lines: a stretch of each line and its name,
// one after the other in rows of `width`. Each entry's left end, by row.
std::vector<std::vector<std::pair<double, std::size_t>>> LegendRows(const Canvas& c, const QFont& f,
                                                                    const ComparedDepthChart& chart,
                                                                    double width) {
  std::vector<std::vector<std::pair<double, std::size_t>>> rows(1);
  const QFontMetricsF m = c.Metrics(f);
  double x = 0;
  for (std::size_t i = 0; i < chart.Lines.size(); ++i) {
    const double w = 28 * c.pt + m.horizontalAdvance(QString::fromStdString(chart.Lines[i].Name));
    if (x > 0 && x + w > width) {
      rows.emplace_back();
      x = 0;
    }
    rows.back().push_back({x, i});
    x += w + 14 * c.pt;
  }
  return rows;
}

// The room a map of the comparison leaves around its cells, in points:
// its name and the columns' numbers above, the rows' numbers to the left.
struct PanelMargins {
  double Left = 24, Top = 28, Right = 10, Bottom = 8;
};

// How many maps to a row, and the one size of every map's cells, so that
// the cells are as large as `room` allows.
struct PanelLayout {
  int PerRow = 1;
  double CellW = 0;
  double CellH = 0;
  double Top = PanelMargins{}.Top;  // with a second line of the names where they wrap
};

// `wrapped(width)`: how much more room, in points, the maps' names need
// above them in panels `width` device units wide.
template <class Wrapped>
PanelLayout LayOutPanels(const QRectF& room, double pt, std::size_t count, int columns, int rows,
                         const Wrapped& wrapped) {
  const PanelMargins m;
  PanelLayout best;
  double bestArea = -1;
  for (int k = 1; k <= static_cast<int>(count); ++k) {
    const int lines = static_cast<int>((count + k - 1) / k);
    const double top = m.Top + wrapped(room.width() / k);
    const double w = room.width() / k - (m.Left + m.Right) * pt;
    const double h = room.height() / lines - (top + m.Bottom) * pt;
    if (w <= 0 || h <= 0) continue;
    double cellH = h / rows;
    const double cellW = std::min(w / columns, 3 * cellH);
    cellH = std::min(cellH, 2 * cellW);
    if (cellW * cellH > bestArea) {
      bestArea = cellW * cellH;
      best = {k, cellW, cellH, top};
    }
  }
  return best;
}

}  // namespace

void PaintComparedDepths(QPainter& painter, const QRectF& area, const ComparedDepthChart& chart) {
  Canvas c(painter);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  Margins margins;
  margins.Right = 24;
  const QFont names = c.Font(7.5);
  const double plotWidth = area.width() - (margins.Left + margins.Right) * c.pt;
  const auto rows = LegendRows(c, names, chart, plotWidth);
  margins.Bottom += 4 + LegendRowPoints * rows.size();
  const QRectF plot = PlotRect(c, area, margins);
  PaintTitle(c, area, chart.Title);
  PaintAxes(c, plot, chart.X, chart.Y);

  // The lines, the reference's last so that it lies on top.
  const Scale sx = XScale(chart.X, plot);
  const Scale sy = YScale(chart.Y, plot);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setClipRect(plot.adjusted(-2 * c.pt, -2 * c.pt, 2 * c.pt, 2 * c.pt));
  painter.setBrush(Qt::NoBrush);
  for (const bool reference : {false, true}) {
    for (const ComparedLine& line : chart.Lines) {
      if (line.Reference != reference) continue;
      QPolygonF points;
      points.reserve(static_cast<qsizetype>(line.Points.size()));
      for (const ChartPoint& p : line.Points) points << QPointF(sx(p.X), sy(p.Y));
      DrawLine(painter, c, line, points);
    }
  }
  painter.setClipping(false);

  // Under the distance axis's title: which line is which test.
  double y = plot.bottom() + 40 * c.pt;
  for (const auto& row : rows) {
    for (const auto& [x, i] : row) {
      const ComparedLine& line = chart.Lines[i];
      const double left = plot.left() + x;
      DrawLine(painter, c, line, QPolygonF({QPointF(left, y), QPointF(left + 24 * c.pt, y)}));
      c.Write(QString::fromStdString(line.Name), names, QPointF(left + 28 * c.pt, y),
              Qt::AlignLeft | Qt::AlignVCenter);
    }
    y += LegendRowPoints * c.pt;
  }
  painter.restore();
}

void PaintComparedMaps(QPainter& painter, const QRectF& area, const ComparedMaps& maps) {
  Canvas c(painter);
  painter.save();
  PaintTitle(c, area, maps.Title);
  int columns = 1;
  int rows = 1;
  const GridMap* first = nullptr;
  for (const ComparedMap& shown : maps.Maps) {
    if (!shown.Map || shown.Map->Columns < 1 || shown.Map->Rows < 1) continue;
    if (!first) first = &*shown.Map;
    columns = std::max(columns, shown.Map->Columns);
    rows = std::max(rows, shown.Map->Rows);
  }
  // The maps in rows, the one colour scale to their right, what the lines
  // and the symbols stand for under them.
  const QRectF room = area.adjusted(8 * c.pt, 30 * c.pt, -96 * c.pt, -36 * c.pt);
  // Where a name is too long for its map, every name goes on two lines
  // (the file's name; the date and the reference mark) before either is
  // cut short.
  const QFont nameFont = c.Font(8.5, true);
  const QFontMetricsF nameMetrics = c.Metrics(nameFont);
  const auto fits = [&](const std::string& text, double width) {
    return nameMetrics.horizontalAdvance(QString::fromStdString(text)) <= width - 4 * c.pt;
  };
  const auto wrapped = [&](double width) {
    for (const ComparedMap& shown : maps.Maps) {
      if (!fits(shown.Name, width)) return nameMetrics.lineSpacing() / c.pt;
    }
    return 0.0;
  };
  const PanelLayout layout = LayOutPanels(room, c.pt, maps.Maps.size(), columns, rows, wrapped);
  PanelMargins m;
  m.Top = layout.Top;
  const double panelW = room.width() / layout.PerRow;
  double bottom = room.top();
  double right = room.left();
  for (std::size_t i = 0; i < maps.Maps.size() && layout.CellW > 0; ++i) {
    const ComparedMap& shown = maps.Maps[i];
    const int across = static_cast<int>(i) % layout.PerRow;
    const int down = static_cast<int>(i) / layout.PerRow;
    const double panelH = (m.Top + m.Bottom) * c.pt + rows * layout.CellH;
    const QRectF panel(room.left() + across * panelW, room.top() + down * panelH, panelW, panelH);
    QStringList names(QString::fromStdString(shown.Name));
    if (m.Top > PanelMargins{}.Top) {
      names = {QString::fromStdString(shown.NameLines.File),
               QString::fromStdString(shown.NameLines.Rest)};
    }
    double nameTop = panel.top();
    for (const QString& line : names) {
      c.Write(nameMetrics.elidedText(line, Qt::ElideMiddle, panel.width() - 4 * c.pt), nameFont,
              QPointF(panel.left() + 2 * c.pt, nameTop), Qt::AlignLeft | Qt::AlignTop);
      nameTop += nameMetrics.lineSpacing();
    }
    const QRectF inside = panel.adjusted(m.Left * c.pt, m.Top * c.pt, -m.Right * c.pt, 0);
    if (!shown.Map || shown.Map->Columns < 1 || shown.Map->Rows < 1) {
      c.Write(QStringLiteral("No map: the grid cannot be drawn"), c.Font(8), inside.topLeft(),
              Qt::AlignLeft | Qt::AlignTop);
      continue;
    }
    const GridMap& map = *shown.Map;
    const MapCells cells{
        QRectF(inside.left(), inside.top(), layout.CellW * map.Columns, layout.CellH * map.Rows),
        layout.CellW, layout.CellH};
    PaintMapCells(c, area, cells, map, MapLook{false, true});
    bottom = std::max(bottom, cells.Plot.bottom());
    right = std::max(right, cells.Plot.right());
  }
  if (first) {
    const double top = room.top() + m.Top * c.pt;
    PaintColourScale(
        c,
        QRectF(right + 24 * c.pt, top, 12 * c.pt, std::clamp(bottom - top, 60 * c.pt, 220 * c.pt)),
        maps.Legend);
    PaintMapKey(c, room.left() + m.Left * c.pt, bottom + 14 * c.pt, first->Contours, maps.BandNote,
                maps.AverageKey);
  }
  painter.restore();
}

void PaintComparisonCharts(QPainter& painter, const QRectF& area, const ComparisonCharts& charts) {
  if (charts.Depths) PaintComparedDepths(painter, area, *charts.Depths);
  if (charts.Maps) PaintComparedMaps(painter, area, *charts.Maps);
}

namespace {

// The height of the comparison's chart at `width` points, with a plot of
// `plot` points (pivots) or cells `cellW` x `cellH` points where the width
// allows (grids).
double ComparisonHeight(const ComparisonCharts& charts, double width, double plot, double cellW,
                        double cellH) {
  if (charts.Depths) {
    // A legend entry takes some 190 points.
    const std::size_t perRow = std::max(1.0, std::floor((width - 86) / 190));
    const std::size_t rows = (charts.Depths->Lines.size() + perRow - 1) / perRow;
    const Margins m;
    return m.Top + m.Bottom + 4 + plot + LegendRowPoints * rows;
  }
  if (charts.Maps) {
    int columns = 1;
    int rows = 1;
    for (const ComparedMap& shown : charts.Maps->Maps) {
      if (!shown.Map) continue;
      columns = std::max(columns, shown.Map->Columns);
      rows = std::max(rows, shown.Map->Rows);
    }
    const PanelMargins m;
    const std::size_t count = std::max<std::size_t>(charts.Maps->Maps.size(), 1);
    const double panel = m.Left + m.Right + columns * cellW;
    const std::size_t perRow =
        std::clamp<std::size_t>(static_cast<std::size_t>((width - 104) / panel), 1, count);
    const std::size_t lines = (count + perRow - 1) / perRow;
    return 66 + lines * (m.Top + m.Bottom + rows * cellH);
  }
  return 0;
}

}  // namespace

double PreferredComparisonHeight(const ComparisonCharts& charts, double width) {
  const double plain = std::clamp(width * 0.45, 240.0, 380.0);
  if (charts.Depths) return ComparisonHeight(charts, width, plain - 94, 28, 16);
  return std::clamp(ComparisonHeight(charts, width, 0, 28, 16), 240.0, 900.0);
}

double LeastComparisonHeight(const ComparisonCharts& charts, double width) {
  return ComparisonHeight(charts, width, 110, 4, 5);
}

QRectF ChartPlotRect(const QPainter& painter, const QRectF& area) {
  return PlotRect(Canvas(const_cast<QPainter&>(painter)), area, Margins{});
}

int ChartCount(const TestCharts& charts) {
  return (charts.Depths || charts.Map ? 1 : 0) + 1;
}

double PreferredChartHeight(const TestCharts& charts, int index, double width) {
  const double plain = std::clamp(width * 0.45, 240.0, 380.0);
  if (index == 0 && charts.Map) {
    return std::clamp(charts.Map->Rows * 20.0 + 120, 240.0, 700.0);
  }
  return plain;
}

void PaintChart(QPainter& painter, const QRectF& area, const TestCharts& charts, int index) {
  const bool first = charts.Depths || charts.Map;
  if (index == 0 && charts.Depths) {
    PaintDepthChart(painter, area, *charts.Depths);
  } else if (index == 0 && charts.Map) {
    PaintGridMap(painter, area, *charts.Map);
  } else if (index == (first ? 1 : 0)) {
    PaintDistributionCurve(painter, area, charts.Distribution);
  }
}

void PaintTestCharts(QPainter& painter, const QRectF& area, const TestCharts& charts) {
  const double pt = painter.device() ? painter.device()->logicalDpiY() / 72.0 : 1.0;
  const int n = ChartCount(charts);
  std::vector<double> heights;
  double total = 0;
  for (int i = 0; i < n; ++i) {
    heights.push_back(PreferredChartHeight(charts, i, area.width() / pt));
    total += heights.back();
  }
  double top = area.top();
  for (int i = 0; i < n; ++i) {
    const double h = area.height() * heights[static_cast<std::size_t>(i)] / total;
    PaintChart(painter, QRectF(area.left(), top, area.width(), h), charts, i);
    top += h;
  }
}

}  // namespace kodra
