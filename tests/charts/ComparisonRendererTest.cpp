// The charts of compared tests as the renderer draws them, read back from
// SVG: a line per pivot in its own colour and dash, each test named in the
// legend; a cell per can of every grid in its fill and one colour scale.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QXmlStreamReader>
#include <cstdlib>
#include <map>
#include <set>

#include "analysis/charts/ComparisonCharts.h"
#include "charts/ChartFiles.h"
#include "samples/SampleRecords.h"

namespace kodra {
namespace {

const MessageFn Quiet = [](const std::string&, const std::string&, MsgIcon, MsgButtons) {
  return MsgAnswer::Ok;
};

QString Hex(Rgb c) {
  return QStringLiteral("#%1%2%3")
      .arg(c.R, 2, 16, QLatin1Char('0'))
      .arg(c.G, 2, 16, QLatin1Char('0'))
      .arg(c.B, 2, 16, QLatin1Char('0'));
}

// The elements of an SVG document with the attributes they draw with,
// their own or their nearest group's.
struct SvgElement {
  QString Name;
  QString Fill, Stroke, Dash, Points, Text;
};

std::vector<SvgElement> ReadSvg(const QByteArray& svg) {
  std::vector<SvgElement> elements;
  std::vector<SvgElement> open{{}};
  QXmlStreamReader xml(svg);
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      SvgElement e = open.back();
      e.Name = xml.name().toString();
      e.Points.clear();
      e.Text.clear();
      const auto a = xml.attributes();
      if (a.hasAttribute(QStringLiteral("fill")))
        e.Fill = a.value(QStringLiteral("fill")).toString().toLower();
      if (a.hasAttribute(QStringLiteral("stroke")))
        e.Stroke = a.value(QStringLiteral("stroke")).toString().toLower();
      if (a.hasAttribute(QStringLiteral("stroke-dasharray")))
        e.Dash = a.value(QStringLiteral("stroke-dasharray")).toString();
      e.Points = a.value(QStringLiteral("points")).toString();
      open.push_back(e);
    } else if (xml.isCharacters() && open.size() > 1) {
      open.back().Text += xml.text();
    } else if (xml.isEndElement()) {
      elements.push_back(open.back());
      open.pop_back();
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return elements;
}

TEST(ComparisonRenderer, PivotLinesInTheirColoursAndTheLegend) {
  CenterPivotRecord first = samples::SampleCenterPivot();
  CenterPivotRecord second = samples::SampleCenterPivot({150, 160, 140, 150, 150, 145}, 30, 40);
  CenterPivotRecord third = samples::SampleCenterPivot({80, 90, 85, 95, 100, 90, 85, 80});
  const std::vector<TestToCompare> offered = {
      {"2023.cpd", &first, {}}, {"2024.cpd", &second, {}}, {"2025.cpd", &third, {}}};
  std::string why;
  const std::optional<TestComparison> c = CompareTests(offered, 1, Quiet, why);
  ASSERT_TRUE(c) << why;
  const ComparisonCharts charts = BuildComparisonCharts(*c, offered);
  ASSERT_TRUE(charts.Depths);

  // Each line is drawn stroke by stroke, dashed or not, from its first
  // gauge to its last; then the legend, a stretch of each line under the
  // plot and the test's name.
  const std::vector<SvgElement> svg = ReadSvg(ComparisonChartSvg(charts, QSize(1000, 560)));
  struct Stroke {
    QString Colour;
    QLineF Line;
  };
  std::vector<Stroke> strokes;
  for (const SvgElement& e : svg) {
    if (e.Name != QStringLiteral("polyline")) continue;
    const QStringList points = e.Points.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (points.size() != 2) continue;
    const auto at = [](const QString& xy) {
      const QStringList v = xy.split(QLatin1Char(','));
      return QPointF(v[0].toDouble(), v[1].toDouble());
    };
    strokes.push_back({e.Stroke, QLineF(at(points[0]), at(points[1]))});
  }
  double legendY = 0;
  for (const Stroke& s : strokes) legendY = std::max(legendY, s.Line.y1());
  QString lastInPlot;
  for (const Stroke& s : strokes) {
    if (s.Line.y1() < legendY - 1) lastInPlot = s.Colour;
  }
  // The reference is drawn last, on top of the others.
  EXPECT_EQ(lastInPlot, Hex(charts.Depths->Lines[1].Colour));

  std::vector<double> plotWidths;
  for (const ComparedLine& line : charts.Depths->Lines) {
    int inPlot = 0, inLegend = 0;
    double left = 1e9, right = 0;
    for (const Stroke& s : strokes) {
      if (s.Colour != Hex(line.Colour)) continue;
      if (s.Line.y1() > legendY - 1) {
        ++inLegend;
        continue;
      }
      ++inPlot;
      left = std::min({left, s.Line.x1(), s.Line.x2()});
      right = std::max({right, s.Line.x1(), s.Line.x2()});
    }
    if (line.Dash.empty()) {
      EXPECT_EQ(inPlot, static_cast<int>(line.Points.size()) - 1) << line.Name;
      EXPECT_EQ(inLegend, 1) << line.Name;
    } else {
      EXPECT_GT(inPlot, static_cast<int>(line.Points.size())) << line.Name;
      EXPECT_GT(inLegend, 1) << line.Name;
    }
    // From the first gauge to the last (a dashed line may end in a gap):
    // their share of the one distance axis.
    const double share = (line.Points.back().X - line.Points.front().X) / charts.Depths->X.To;
    plotWidths.push_back((right - left) / share);
    int named = 0;
    for (const SvgElement& e : svg) {
      if (e.Name == QStringLiteral("text") && e.Text == QString::fromStdString(line.Name)) ++named;
    }
    EXPECT_EQ(named, 1) << line.Name;
  }
  ASSERT_EQ(plotWidths.size(), 3u);
  EXPECT_NEAR(plotWidths[1], plotWidths[0], plotWidths[0] * 0.03);
  EXPECT_NEAR(plotWidths[2], plotWidths[0], plotWidths[0] * 0.03);

  if (const char* dir = std::getenv("KODRA_CHART_SAMPLES")) {
    ComparisonChartImage(charts, QSize(1000, 560)).save(QString(dir) + "/compare-pivots.png");
  }
}

TEST(ComparisonRenderer, MapsSideBySideOnOneScale) {
  std::vector<float> a, b;
  for (int i = 0; i < 20; ++i) a.push_back(static_cast<float>(40 + (i * 7) % 13));
  for (int i = 0; i < 12; ++i) b.push_back(static_cast<float>(30 + (i * 5) % 31));
  SolidSetRecord before = samples::SampleSolidSet(a, 5, 4);
  SolidSetRecord after = samples::SampleSolidSet(b, 4, 3);
  const std::vector<TestToCompare> offered = {{"before.ssd", &before, {}},
                                              {"after.ssd", &after, {}}};
  std::string why;
  const std::optional<TestComparison> c = CompareTests(offered, 0, Quiet, why);
  ASSERT_TRUE(c) << why;
  const ComparisonCharts charts = BuildComparisonCharts(*c, offered);
  ASSERT_TRUE(charts.Maps);

  const QByteArray bytes = ComparisonChartSvg(charts, QSize(1000, 520));
  const std::vector<SvgElement> svg = ReadSvg(bytes);
  std::map<QString, int> rects;
  int names = 0;
  for (const SvgElement& e : svg) {
    if (e.Name == QStringLiteral("rect")) ++rects[e.Fill];
    if (e.Name == QStringLiteral("text") &&
        (e.Text == QStringLiteral("before.ssd, 7/1/2024 (reference)") ||
         e.Text == QStringLiteral("after.ssd, 7/1/2024")))
      ++names;
  }
  // Every cell of both maps in its fill (a fill may stand for several
  // cells, and for the patches under their figures).
  std::map<QString, int> cells;
  for (const ComparedMap& shown : charts.Maps->Maps) {
    ASSERT_TRUE(shown.Map);
    for (const MapCell& cell : shown.Map->Cells) ++cells[Hex(cell.Fill)];
  }
  for (const auto& [fill, count] : cells) EXPECT_GE(rects[fill], count) << fill.toStdString();
  EXPECT_EQ(names, 2);
  // One colour scale for both (the SVG writer repeats a gradient for every
  // element drawn while it is the brush: one place).
  std::set<QByteArray> scales;
  for (qsizetype at = bytes.indexOf("<linearGradient"); at >= 0;
       at = bytes.indexOf("<linearGradient", at + 1)) {
    const QByteArray element = bytes.mid(at, bytes.indexOf('>', at) - at);
    scales.insert(element.left(element.indexOf(" id=")));
  }
  EXPECT_EQ(scales.size(), 1u);

  if (const char* dir = std::getenv("KODRA_CHART_SAMPLES")) {
    ComparisonChartImage(charts, QSize(1000, 520)).save(QString(dir) + "/compare-grids.png");
  }
}

}  // namespace
}  // namespace kodra
