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

  const std::vector<SvgElement> svg = ReadSvg(ComparisonChartSvg(charts, QSize(1000, 560)));
  for (const ComparedLine& line : charts.Depths->Lines) {
    // The line itself, through every gauge, and its stretch in the legend.
    int drawn = 0, long_ = 0, named = 0;
    QString dash;
    for (const SvgElement& e : svg) {
      if (e.Stroke == Hex(line.Colour) && e.Name == QStringLiteral("polyline")) {
        ++drawn;
        const auto points = e.Points.split(QLatin1Char(' '), Qt::SkipEmptyParts).size();
        if (points == static_cast<qsizetype>(line.Points.size())) ++long_;
        dash = e.Dash;
      }
      if (e.Name == QStringLiteral("text") && e.Text == QString::fromStdString(line.Name)) ++named;
    }
    EXPECT_EQ(long_, 1) << line.Name;
    EXPECT_EQ(drawn, 2) << line.Name;  // and the legend's stretch
    EXPECT_EQ(named, 1) << line.Name;
    EXPECT_EQ(dash.isEmpty() || dash == QStringLiteral("none"), line.Dash.empty()) << line.Name;
  }
  // The reference is drawn last, on top of the others.
  QString lastLine;
  for (const SvgElement& e : svg) {
    if (e.Name == QStringLiteral("polyline") && e.Points.count(QLatin1Char(' ')) > 4) {
      lastLine = e.Stroke;
    }
  }
  EXPECT_EQ(lastLine, Hex(charts.Depths->Lines[1].Colour));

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
