#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <vector>

#include "analysis/centerpivot/DataGraph.h"
#include "samples/SampleRecords.h"

namespace kodra {
namespace {

using samples::EmptyPivot;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2) {
    lines.push_back(text.substr(from, at - from));
  }
  EXPECT_EQ(from, text.size()) << "text does not end with a line end";
  return lines;
}

std::string Blanks(int n) {
  return std::string(n, ' ');
}
std::string Repeat(char c, int n) {
  return std::string(n, c);
}

TEST(ComputeGraphScale, FactorsAndTicks) {
  struct Case {
    float largest;
    float factor;
    std::vector<float> ticks;
  };
  const Case cases[] = {
      {1.30f, 1, {0.5f, 1, 1.5f}},
      {0.42f, 10, {0.1f, 0.2f, 0.3f, 0.4f, 0.5f}},
      {1, 10, {0.2f, 0.4f, 0.6f, 0.8f, 1}},  // a power of ten takes the row above
      {10, 1, {2, 4, 6, 8, 10}},
      {0.1f, 10, {0.02f, 0.04f, 0.06f, 0.08f, 0.1f}},  // S = 1: up to 1, five ticks
      {1.9f, 1, {0.5f, 1, 1.5f, 2}},
      {2.5f, 1, {1, 2, 3}},
      {3.5f, 1, {1, 2, 3, 4}},
      {5.5f, 1, {2, 4, 6}},
      {7, 1, {2, 4, 6, 8}},
      {50, 0.1f, {10, 20, 30, 40, 50}},
      {0.00002f, 100000, {0.000005f, 0.00001f, 0.000015f, 0.00002f}},  // S 2
      {999999, 0.00001f, {2e5f, 4e5f, 6e5f, 8e5f, 1e6f}},
  };
  for (const Case& c : cases) {
    const GraphScale s = ComputeGraphScale(c.largest);
    EXPECT_EQ(s.Largest, c.largest);
    EXPECT_EQ(s.Factor, c.factor) << c.largest;
    ASSERT_EQ(s.Count, static_cast<int>(c.ticks.size())) << c.largest;
    for (int i = 1; i <= s.Count; ++i) EXPECT_FLOAT_EQ(s.Ticks[i], c.ticks[i - 1]) << c.largest;
    EXPECT_EQ(s.Top, s.Ticks[s.Count]);
  }
}

TEST(ComputeGraphScale, NoScaleOutsideTheTable) {
  for (float m : {0.0f, -1.0f, 0.000001f, 2e6f, std::numeric_limits<float>::quiet_NaN(),
                  std::numeric_limits<float>::infinity()}) {
    const GraphScale s = ComputeGraphScale(m);
    EXPECT_EQ(s.Factor, 0.0f) << m;
    EXPECT_EQ(s.Count, 0) << m;
  }
}

TEST(BarText, RoundsTheLengthHalvesToEven) {
  EXPECT_EQ(BarText('#', 60, 1.3f, 1.5f), Repeat('#', 52));
  EXPECT_EQ(BarText('#', 60, 1.0, 1.5), Repeat('#', 40));
  EXPECT_EQ(BarText('#', 1, 5, 2), "##");    // 2.5
  EXPECT_EQ(BarText('#', 1, 7, 2), "####");  // 3.5
  EXPECT_EQ(BarText('*', 1, 1, 2), "");      // 0.5 rounds to 0
  EXPECT_EQ(BarText('#', 60, 0, 1.5), "");
  EXPECT_EQ(BarText('#', 60, -1, 1.5), "");
  EXPECT_EQ(BarText('#', 60, 1, 0), "");
  EXPECT_EQ(BarText('#', 60, std::nan(""), 1), "");
}

// The length is the nearest whole number as the library rounds it, over
// every range a bar can take and beyond: halves, their neighbours, the
// edges of a million characters, values that are no count.
TEST(BarText, LengthAgreesWithTheLibraryRounding) {
  const auto reference = [](double x) -> std::size_t {
    const double n = std::nearbyint(x);
    return !(n >= 1) || n > 1e6 ? 0 : static_cast<std::size_t>(n);
  };
  std::vector<double> values = {0,     -0.0,      0.5,     1.5,      2.5,       999999.5,
                                1e6,   1000000.5, 1e6 + 1, 2e6,      2e6 + 0.5, 4503599627370496.0,
                                1e300, -1,        -0.5,    INFINITY, -INFINITY, std::nan("")};
  // Every half up to 5,000 characters (the text of each bar is built), and
  // a sample of them on to 2,000,000.
  for (int k = 0; k < 2000000; k += k < 5000 ? 1 : 4999) {
    const double half = k + 0.5;
    values.insert(values.end(), {static_cast<double>(k), half, std::nextafter(half, 0.0),
                                 std::nextafter(half, 1e9), k * 7.7 + 0.3});
  }
  for (double x : values) {
    ASSERT_EQ(BarText('#', 1, x, 1).size(), reference(x)) << std::hexfloat << x;
    ASSERT_EQ(BarText('#', 60, x, 60).size(), reference(x / 60 * 60)) << std::hexfloat << x;
  }
  for (int depth = 0; depth <= 2000; ++depth) {
    const float d = static_cast<float>(depth) / 1000;
    for (float top : {0.5f, 1.5f, 2.0f, 0.00002f}) {
      ASSERT_EQ(BarText('#', GraphWidth, d, top).size(), reference(double{d} / top * GraphWidth))
          << d << " of " << top;
    }
  }
}

CenterPivotResults Gauges(std::initializer_list<std::pair<float, float>> footageDepth,
                          float average) {
  CenterPivotResults r;
  int i = 0;
  for (const auto& [footage, depth] : footageDepth) {
    ++i;
    r.Gauges[i] = {static_cast<float>(i), footage, depth};
    r.MaximumDepth = std::max(r.MaximumDepth, depth);
  }
  r.GaugeCount = static_cast<std::int16_t>(i);
  r.AverageDepth = average;
  return r;
}

TEST(DataGraphSummary, ChartOfTheWorkedExample) {
  auto record = EmptyPivot();
  WriteField(record->PercentTimer, "50");
  const CenterPivotResults results = Gauges({{100, 1.30f}, {1320.5f, 1.00f}, {12.5f, 0.70f}}, 1.0f);
  ReportText report;
  report.Add("before\r\n");
  DataGraphSummary(report, *record, results);
  const std::vector<std::string> lines = Lines(report.Text);
  const std::vector<std::string> expected = {
      "before",
      "Data and Graph Summary",
      "",
      Blanks(23) + "Inches of Water (50% timer setting)" + Blanks(22),
      "",
      Blanks(13) + "0.00" + Blanks(16) + "0.50" + Blanks(16) + "1.00" + Blanks(16) + "1.50",
      Blanks(14) + "|" + Repeat('_', 19) + "|" + Repeat('_', 19) + "|" + Repeat('_', 19) + "|__",
      " Feet   Meas  |" + Blanks(39) + "|",
      " 100   (1.30) |" + Repeat('#', 39) + "|" + Repeat('#', 12),
      "1320   (1.00) |" + Repeat('#', 39) + "|",
      "12.5   (0.70) |" + Repeat('#', 28) + Blanks(11) + "|",
      Blanks(14) + "|" + Repeat('_', 39) + "|" + Repeat('_', 20),
      Blanks(15) + Blanks(39) + "|",
      Blanks(51) + "Average",
      Blanks(51) + "1.00",
      "",
      Repeat('=', 80),
  };
  EXPECT_EQ(lines, expected);
  // The "|" of the average stands in column 55 = 15 + 40 of every marked line.
  for (std::size_t i = 7; i <= 12; ++i) EXPECT_EQ(lines[i][54], '|') << i;

  ASSERT_EQ(report.Marks.size(), 3u);
  const ColourCode colours[] = {ColourCode::Blue, ColourCode::Green, ColourCode::Red};
  for (int i = 0; i < 3; ++i) {
    const ColourMark& m = report.Marks[i];
    EXPECT_EQ(m.Code, colours[i]);
    const std::string bar = lines[8 + i].substr(15) + "\r\n";
    EXPECT_EQ(report.Text.substr(m.Start, m.Length), bar);  // the bar and its line end only
    EXPECT_EQ(report.Text.substr(m.Start - 15, 15), lines[8 + i].substr(0, 15));
  }
}

TEST(DataGraphSummary, ThresholdsAreGreenAtExactlyEightyAndOneTwentyPercent) {
  auto record = EmptyPivot();
  const CenterPivotResults results = Gauges({{1, 0.8f},
                                             {2, std::nextafter(0.8f, 0.0f)},
                                             {3, 1.2f},
                                             {4, std::nextafter(1.2f, 2.0f)},
                                             {5, 1.0f}},
                                            1.0f);
  ReportText report;
  DataGraphSummary(report, *record, results);
  ASSERT_EQ(report.Marks.size(), 5u);
  EXPECT_EQ(report.Marks[0].Code, ColourCode::Green);
  EXPECT_EQ(report.Marks[1].Code, ColourCode::Red);
  EXPECT_EQ(report.Marks[2].Code, ColourCode::Green);
  EXPECT_EQ(report.Marks[3].Code, ColourCode::Blue);
  EXPECT_EQ(report.Marks[4].Code, ColourCode::Green);
}

TEST(DataGraphSummary, LargestDepthOfOneHasFiveTicksTwelveApart) {
  auto record = EmptyPivot();  // no timer setting: no number in the title
  const CenterPivotResults results = Gauges({{100, 1.0f}, {120, 0.5f}}, 0.75f);
  ReportText report;
  DataGraphSummary(report, *record, results);
  const std::vector<std::string> lines = Lines(report.Text);
  ASSERT_GE(lines.size(), 8u);
  EXPECT_EQ(lines[2], Blanks(24) + "Inches of Water (% timer setting)" + Blanks(23));
  EXPECT_EQ(lines[4], Blanks(13) + "0.00" + Blanks(8) + "0.20" + Blanks(8) + "0.40" + Blanks(8) +
                          "0.60" + Blanks(8) + "0.80" + Blanks(8) + "1.00");
  std::string axis = Blanks(14) + "|";
  for (int i = 0; i < 5; ++i) axis += Repeat('_', 11) + "|";
  EXPECT_EQ(lines[5], axis + "__");
  EXPECT_EQ(lines[6], " Feet   Meas  |" + Blanks(44) + "|");  // P = 45
  EXPECT_EQ(lines[7], " 100   (1.00) |" + Repeat('#', 44) + "|" + Repeat('#', 15));
  EXPECT_EQ(lines[8], " 120   (0.50) |" + Repeat('#', 30) + Blanks(14) + "|");
}

TEST(DataGraphSummary, TimerSettingThatIsNotANumberLeavesTheNumberOut) {
  auto record = EmptyPivot();
  WriteField(record->PercentTimer, ".");
  ReportText report;
  DataGraphSummary(report, *record, Gauges({{100, 1.0f}}, 1.0f));
  EXPECT_EQ(Lines(report.Text)[2], Blanks(24) + "Inches of Water (% timer setting)" + Blanks(23));
  WriteField(record->PercentTimer, "72.5");
  report = {};
  DataGraphSummary(report, *record, Gauges({{100, 1.0f}}, 1.0f));
  EXPECT_EQ(Lines(report.Text)[2], Blanks(23) + "Inches of Water (73% timer setting)" + Blanks(22));
}

TEST(DataGraphSummary, NoScaleLeavesTheSectionOut) {
  auto record = EmptyPivot();
  ReportText report;
  report.Add("kept");
  DataGraphSummary(report, *record, Gauges({{100, 0}, {120, 0}, {140, 0}}, 0));
  EXPECT_EQ(report.Text, "kept");
  EXPECT_TRUE(report.Marks.empty());
}

TEST(DataGraphSummary, AverageBelowHalfACharacterHasNoMark) {
  auto record = EmptyPivot();
  // Top 1.0; the average's bar would be 0.36 characters long.
  const CenterPivotResults results = Gauges({{100, 1.0f}, {120, 0.0f}, {140, 0.0f}}, 0.006f);
  ReportText report;
  DataGraphSummary(report, *record, results);
  const std::vector<std::string> lines = Lines(report.Text);
  ASSERT_EQ(lines.size(), 16u);
  EXPECT_EQ(lines[6], " Feet   Meas  | ");
  EXPECT_EQ(lines[7], " 100   (1.00) |" + Repeat('#', 60));
  EXPECT_EQ(lines[8], " 120   (0.00) |");
  EXPECT_EQ(lines[10], Blanks(14) + "|" + Repeat('_', 60));
  EXPECT_EQ(lines[11], Blanks(16));
  EXPECT_EQ(lines[12], Blanks(11) + "Average");
  EXPECT_EQ(lines[13], Blanks(11) + "0.01");
  ASSERT_EQ(report.Marks.size(), 3u);
  EXPECT_EQ(report.Marks[1].Length, 2);  // an empty bar: its line end alone
  EXPECT_EQ(report.Marks[0].Code, ColourCode::Blue);
}

}  // namespace
}  // namespace kodra
