// The reports of thousands of generated tests, good and odd (damaged files,
// readings that are not numbers or are huge, fields that are not numbers,
// grids past point 300, depths on rounding halves), against a reference
// that lays out every chart line and map cell from the exact number texts
// with Justify, one piece at a time: the lines and cells the builders put
// together in place, with their shortcuts, must be the same text with the
// same colour.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "analysis/centerpivot/CenterPivotReport.h"
#include "analysis/centerpivot/DataGraph.h"
#include "analysis/common/ColourBand.h"
#include "analysis/reporttext/Format.h"
#include "analysis/solidset/SolidSetGrid.h"
#include "analysis/solidset/SolidSetReport.h"
#include "bench/BenchRecords.h"
#include "samples/OddRecords.h"
#include "text/DecimalText.h"
#include "text/Numbers.h"
#include "text/TextHelpers.h"

namespace kodra {
namespace {

const MessageFn NoBoxes = [](const std::string&, const std::string&, MsgIcon, MsgButtons) {
  return MsgAnswer::Ok;
};

const ReportContext Context{"/data/tests/generated", {"7/4/2024", "10:30:00 AM"}};

// One gauge line of the chart, a piece at a time from the exact texts.
std::string ReferenceGaugeLine(const CenterPivotGauge& gauge, double top, int mark) {
  std::string line = Justify(ShortestFloatTextExact(gauge.Footage), 4, Align::Right);
  line += Justify("(" + FormatExact(gauge.Depth, "0.00") + ")", 9, Align::Right);
  line += " |";
  std::string bar = BarText('#', GraphWidth, gauge.Depth, top);
  if (mark >= 1) {
    if (bar.size() < static_cast<std::size_t>(mark))
      bar.resize(static_cast<std::size_t>(mark), ' ');
    bar[static_cast<std::size_t>(mark) - 1] = '|';
  }
  return line + bar + "\r\n";
}

// The figure a map cell shows, read back from its exact text.
float ExactShownDepth(float depth) {
  const FixedDecimal d = RoundDecimalExact(depth, 2, RoundMode::HalfAwayFromZero);
  const std::string text = (d.Negative ? "-" : "") +
                           std::string(d.Digits.data(), static_cast<std::size_t>(d.Length - 2)) +
                           "." + std::string(d.FractionDigits());
  return static_cast<float>(std::strtod(text.c_str(), nullptr));
}

// Returns the number of gauge lines compared.
int CompareChartLines(const ReportText& report, const CenterPivotResults& results) {
  const GraphScale scale = ComputeGraphScale(results.MaximumDepth);
  const int mark =
      static_cast<int>(BarText('#', GraphWidth, results.AverageDepth, scale.Top).size());
  const ColourBand band(results.AverageDepth);
  EXPECT_EQ(report.Marks.size(), static_cast<std::size_t>(results.GaugeCount));
  for (int i = 1; i <= results.GaugeCount; ++i) {
    const ColourMark& m = report.Marks[static_cast<std::size_t>(i) - 1];
    const std::string expected = ReferenceGaugeLine(results.Gauges[i], scale.Top, mark);
    const std::size_t start = static_cast<std::size_t>(m.Start) - 15;
    EXPECT_EQ(report.Text.substr(start, expected.size()), expected) << "gauge " << i;
    EXPECT_EQ(m.Length + 15, static_cast<int>(expected.size())) << "gauge " << i;
    EXPECT_EQ(m.Code, band.Of(results.Gauges[i].Depth)) << "gauge " << i;
    if (::testing::Test::HasFailure()) return i;
  }
  return results.GaugeCount;
}

int CompareChart(CenterPivotRecord& record, const UserRecord& user) {
  const CenterPivotReport built = BuildCenterPivotReport(record, user, Context, NoBoxes);
  const ReportText& report = built.Report;
  if (report.Outcome != ReportOutcome::Built || report.Marks.empty()) return 0;
  return CompareChartLines(report, built.Results);
}

// Returns the number of map cells compared.
int CompareMap(SolidSetRecord& record, const UserRecord& user) {
  const SolidSetReport built = BuildSolidSetReport(record, user, Context, NoBoxes);
  const ReportText& report = built.Report;
  if (report.Outcome != ReportOutcome::Built || report.Marks.empty()) return 0;
  const SolidSetGrid grid = ReadSolidSetGrid(record);
  const ColourBand band(built.Results.AverageDepth);
  int k = 0;
  for (const ColourMark& m : report.Marks) {
    const int row = k / grid.Columns + 1;
    const int column = k % grid.Columns + 1;
    const float depth = built.Results.Depths[grid.PointAt(column, row)];
    const std::string expected = Justify(FormatExact(depth, "0.00"), grid.CellWidth, Align::Centre);
    EXPECT_EQ(
        report.Text.substr(static_cast<std::size_t>(m.Start), static_cast<std::size_t>(m.Length)),
        expected)
        << "cell " << column << ", " << row;
    EXPECT_EQ(m.Code, band.Of(ExactShownDepth(depth))) << "cell " << column << ", " << row;
    if (::testing::Test::HasFailure()) return k;
    ++k;
  }
  return k;
}

TEST(GeneratedReports, ChartLinesAgreeWithTheirReference) {
  const UserRecord user = bench::BenchUser();
  int lines = 0;
  auto record = std::make_unique<CenterPivotRecord>();
  for (std::uint32_t i = 0; i < 2000; ++i) {
    samples::OddCenterPivotRecord(*record, i);
    lines += CompareChart(*record, user);
    ASSERT_FALSE(HasFailure()) << "odd record " << i;
    *record = bench::BenchCenterPivot(1 + static_cast<int>(i * 37 % 300), i);
    lines += CompareChart(*record, user);
    ASSERT_FALSE(HasFailure()) << "generated record " << i;
  }
  EXPECT_GT(lines, 100000);  // the reference saw charts, not only stopped reports
}

// Footages and depths on both sides of what fits their columns as typed
// (whole feet below 10,000, depths below 999 inches), and bars and
// average marks longer than a chart (a largest depth far below the depths
// and the average), a chart of 300 gauges at a time.
TEST(GeneratedReports, ChartColumnsAgreeWithTheirReferenceAtTheirEdges) {
  std::vector<float> footages;
  for (int f = -1100; f <= 10100; ++f) footages.push_back(static_cast<float>(f));
  for (float f : {0.5f, 12.5f, 999.9f, 9999.5f, 1e7f, 16777216.0f, -0.0f, -999.5f, 1e-7f, NAN,
                  INFINITY, -INFINITY}) {
    footages.push_back(f);
  }
  std::vector<float> depths;
  for (int cents = -100100; cents <= 100100; cents += 7) {
    const float half = static_cast<float>((cents + 0.5) / 100);
    depths.insert(depths.end(), {half, std::nextafter(half, -2e3f), std::nextafter(half, 2e3f)});
  }
  for (float d : {999.0f, std::nextafter(999.0f, 0.0f), -999.0f, std::nextafter(-999.0f, 0.0f),
                  998.995f, -998.995f, 1e5f, -1e5f, 0.0f, -0.0f, NAN}) {
    depths.push_back(d);
  }
  auto record = std::make_unique<CenterPivotRecord>();
  const std::size_t gauges = std::max(footages.size(), depths.size());
  int lines = 0;
  for (std::size_t first = 0, chart = 0; first < gauges; first += MaxEntries, ++chart) {
    CenterPivotResults results;
    results.GaugeCount =
        static_cast<std::int16_t>(std::min<std::size_t>(MaxEntries, gauges - first));
    for (int i = 1; i <= results.GaugeCount; ++i) {
      const std::size_t k = first + static_cast<std::size_t>(i) - 1;
      results.Gauges[i] = {static_cast<float>(i), footages[k % footages.size()],
                           depths[k % depths.size()]};
    }
    results.MaximumDepth = chart % 2 == 0 ? 1000.0f : 1.0f;
    // An average beyond the top too: its mark past the end of the bars.
    results.AverageDepth = chart % 4 == 3 ? 5.0f : chart % 3 == 0 ? 0.5f : 0.0001f;
    ReportText report;
    DataGraphSummary(report, *record, results);
    lines += CompareChartLines(report, results);
    ASSERT_FALSE(HasFailure()) << "chart " << chart;
  }
  EXPECT_EQ(lines, static_cast<int>(gauges));
}

TEST(GeneratedReports, MapCellsAgreeWithTheirReference) {
  const UserRecord user = bench::BenchUser();
  int cells = 0;
  auto record = std::make_unique<SolidSetRecord>();
  for (std::uint32_t i = 0; i < 2000; ++i) {
    samples::OddSolidSetRecord(*record, i);
    cells += CompareMap(*record, user);
    ASSERT_FALSE(HasFailure()) << "odd record " << i;
    const int columns = 1 + static_cast<int>(i % 12);
    *record = bench::BenchSolidSet(columns, std::min(25, 300 / columns), i);
    cells += CompareMap(*record, user);
    ASSERT_FALSE(HasFailure()) << "generated record " << i;
  }
  EXPECT_GT(cells, 100000);
}

}  // namespace
}  // namespace kodra
