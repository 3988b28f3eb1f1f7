// The charts of compared tests on small hand-made tests: two pivots of
// different gauge counts and spacings on one pair of axes, three grids of
// two sizes on one colour scale, the lines' looks and the tests' names.

#include <gtest/gtest.h>

#include <set>

#include "analysis/charts/ColourScale.h"
#include "analysis/charts/ComparisonCharts.h"
#include "analysis/charts/TestCharts.h"
#include "samples/SampleRecords.h"

namespace kodra {
namespace {

const MessageFn NoBoxes = [](const std::string&, const std::string&, MsgIcon, MsgButtons) {
  return MsgAnswer::Ok;
};

std::vector<std::string> LabelsOf(const std::vector<ChartTick>& ticks) {
  std::vector<std::string> labels;
  for (const ChartTick& t : ticks) labels.push_back(t.Label);
  return labels;
}

// Last year's pivot: twelve gauges 20 ft apart from 20 ft (the farthest at
// 240 ft), at most 110 mL. This year's: eight gauges 40 ft apart from
// 30 ft (the farthest at 310 ft), at most 288 mL: in a 10.16 cm gauge
// 4 x 288 / (pi x 10.16^2) cm = 3.5524 cm = 1.3986 in. A grid between them
// is left out.
struct TwoPivots {
  CenterPivotRecord LastYear = samples::SampleCenterPivot();
  CenterPivotRecord ThisYear =
      samples::SampleCenterPivot({200, 210, 288, 190, 220, 205, 215, 200}, 30, 40);
  SolidSetRecord Grid = samples::SampleSolidSet();
  TwoPivots() { WriteField(ThisYear.DateOfTest, "15 ao\xFBt 2025"); }  // u circumflex
  std::vector<TestToCompare> Offered() {
    return {{"/fields/north/2024.cpd", &LastYear, {}},
            {"orchard.ssd", &Grid, {}},
            {"/fields/north/2025.cpd", &ThisYear, {}}};
  }
};

// The charts of the tests compared with test `reference` (counted from 0).
ComparisonCharts ChartsOf(const std::vector<TestToCompare>& offered, std::size_t reference) {
  std::string why;
  const std::optional<TestComparison> c = CompareTests(offered, reference, NoBoxes, why);
  EXPECT_TRUE(c) << why;
  return c ? BuildComparisonCharts(*c, offered) : ComparisonCharts{};
}

TEST(ComparisonCharts, PivotsOnAxesSpanningBoth) {
  TwoPivots t;
  const std::vector<TestToCompare> offered = t.Offered();
  const ComparisonCharts charts = ChartsOf(offered, 0);
  EXPECT_FALSE(charts.Maps);
  ASSERT_TRUE(charts.Depths);
  const ComparedDepthChart& chart = *charts.Depths;

  // One line per compared test, in the comparison's order, each with its
  // own gauges: the grid is not among them.
  ASSERT_EQ(chart.Lines.size(), 2u);
  const ComparedLine& last = chart.Lines[0];
  const ComparedLine& now = chart.Lines[1];
  ASSERT_EQ(last.Points.size(), 12u);
  ASSERT_EQ(now.Points.size(), 8u);
  EXPECT_EQ(last.Points.front().X, 20);
  EXPECT_EQ(last.Points.back().X, 240);
  EXPECT_EQ(now.Points[1].X, 70);
  EXPECT_EQ(now.Points.back().X, 310);
  EXPECT_NEAR(now.Points[2].Y, 1.3986, 1e-4);
  // 110 mL: 1.3986 x 110 / 288 = 0.5342 in.
  EXPECT_NEAR(last.Points[3].Y, 0.5342, 1e-4);

  // Out to the farthest gauge of either, 310 ft, in steps of 50; up to
  // the largest depth, 1.3986 in, on the report's scale for it (every
  // 0.5 to 1.5).
  EXPECT_EQ(chart.X.From, 0);
  EXPECT_EQ(chart.X.To, 350);
  EXPECT_EQ(LabelsOf(chart.X.Ticks),
            (std::vector<std::string>{"0", "50", "100", "150", "200", "250", "300", "350"}));
  EXPECT_EQ(chart.X.Unit, "feet");
  EXPECT_DOUBLE_EQ(chart.Y.To, 1.5);
  EXPECT_EQ(LabelsOf(chart.Y.Ticks), (std::vector<std::string>{"0.00", "0.50", "1.00", "1.50"}));

  // Named by file and date, the date in UTF-8; the reference marked and
  // drawn heavier.
  EXPECT_EQ(last.Name, "2024.cpd, 6/12/2024 (reference)");
  EXPECT_EQ(now.Name, "2025.cpd, 15 ao\xC3\xBBt 2025");
  EXPECT_TRUE(last.Reference);
  EXPECT_FALSE(now.Reference);
  EXPECT_GT(last.Width, now.Width);
  EXPECT_NE(last.Colour, now.Colour);
  EXPECT_NE(last.Dash, now.Dash);

  // The reference moved to this year: the looks stay with the places,
  // the mark goes with the reference.
  const ComparisonCharts after = ChartsOf(offered, 2);
  ASSERT_TRUE(after.Depths);
  EXPECT_EQ(after.Depths->Lines[0].Name, "2024.cpd, 6/12/2024");
  EXPECT_EQ(after.Depths->Lines[1].Name, "2025.cpd, 15 ao\xC3\xBBt 2025 (reference)");
  EXPECT_EQ(after.Depths->Lines[0].Colour, last.Colour);
  EXPECT_GT(after.Depths->Lines[1].Width, after.Depths->Lines[0].Width);
}

TEST(ComparisonCharts, LinesOfTwelveTestsAllLookDifferent) {
  std::set<std::pair<std::tuple<int, int, int>, std::vector<double>>> looks;
  std::set<std::tuple<int, int, int>> firstColours;
  std::set<std::vector<double>> firstDashes;
  for (std::size_t i = 0; i < MaxComparedTests; ++i) {
    const LineLook look = ComparedLineLook(i);
    const auto rgb = std::make_tuple(look.Colour.R, look.Colour.G, look.Colour.B);
    looks.insert({rgb, look.Dash});
    if (i < 7) firstColours.insert(rgb);
    if (i < 6) firstDashes.insert(look.Dash);
    // Dark enough to stand out on white paper: no yellow (F0E442 weighs
    // 218 of 255), the lightest kept, sky blue, 164.
    EXPECT_LT(0.2126 * look.Colour.R + 0.7152 * look.Colour.G + 0.0722 * look.Colour.B, 200) << i;
  }
  EXPECT_EQ(looks.size(), MaxComparedTests);
  EXPECT_EQ(firstColours.size(), 7u);
  EXPECT_EQ(firstDashes.size(), 6u);              // told apart in greyscale
  EXPECT_TRUE(ComparedLineLook(0).Dash.empty());  // the first test solid
}

// The name on one line, and on two for a narrow map.
TEST(ComparisonCharts, TestNames) {
  struct Case {
    const char* File;
    const char* Date;
    bool Reference;
    const char* Name;
    const char* FileLine;
    const char* RestLine;
  };
  const Case cases[] = {
      {"/home/pat/tests/North 2024.cpd", "6/12/2024", false, "North 2024.cpd, 6/12/2024",
       "North 2024.cpd", "6/12/2024"},
      {"North 2024.cpd", "6/12/2024", true, "North 2024.cpd, 6/12/2024 (reference)",
       "North 2024.cpd", "6/12/2024 (reference)"},
      {"relative/grid.ssd", "", false, "grid.ssd", "grid.ssd", ""},
      {"grid.ssd", "", true, "grid.ssd (reference)", "grid.ssd", "(reference)"},
      {"caf\xC3\xA9.ssd", "1 f\xE9vr. 2025", false, "caf\xC3\xA9.ssd, 1 f\xC3\xA9vr. 2025",
       "caf\xC3\xA9.ssd", "1 f\xC3\xA9vr. 2025"},
  };
  for (const Case& k : cases) {
    TestIdentity identity;
    identity.File = k.File;
    identity.TestDate = k.Date;
    EXPECT_EQ(ComparedTestName(identity, k.Reference), k.Name) << k.File;
    const ComparedNameLines lines = ComparedTestNameLines(identity, k.Reference);
    EXPECT_EQ(lines.File, k.FileLine) << k.File;
    EXPECT_EQ(lines.Rest, k.RestLine) << k.File;
  }
}

// Depths in a 10 cm can: 4 V / (pi 100) cm = 0.0050130 in per mL.
// Before (2 x 2): 40, 40, 60, 60 mL; after (2 x 2): 45, 50, 50, 55; a
// third of 3 x 2 from 20 to 80 mL. The one scale spans 20 mL = 0.1003 in
// to 80 mL = 0.4010 in: steps of 0.1 from 0.1 to 0.5.
struct ThreeGrids {
  SolidSetRecord Before = samples::SampleSolidSet({40, 40, 60, 60}, 2, 2);
  SolidSetRecord After = samples::SampleSolidSet({45, 50, 50, 55}, 2, 2);
  SolidSetRecord Wide = samples::SampleSolidSet({20, 60, 50, 50, 40, 80}, 3, 2);
  std::vector<TestToCompare> Offered() {
    return {{"before.ssd", &Before, {}}, {"after.ssd", &After, {}}, {"wide.ssd", &Wide, {}}};
  }
};

const MapCell& CellOf(const GridMap& map, int point) {
  for (const MapCell& cell : map.Cells) {
    if (cell.Point == point) return cell;
  }
  throw std::out_of_range("no such point");
}

TEST(ComparisonCharts, MapsOnOneColourScale) {
  ThreeGrids t;
  const ComparisonCharts charts = ChartsOf(t.Offered(), 1);
  EXPECT_FALSE(charts.Depths);
  ASSERT_TRUE(charts.Maps);
  const ComparedMaps& maps = *charts.Maps;
  ASSERT_EQ(maps.Maps.size(), 3u);

  EXPECT_NEAR(maps.Legend.From, 0.1, 1e-12);
  EXPECT_NEAR(maps.Legend.To, 0.5, 1e-12);
  EXPECT_EQ(LabelsOf(maps.Legend.Ticks),
            (std::vector<std::string>{"0.10", "0.20", "0.30", "0.40", "0.50"}));
  EXPECT_EQ(maps.Legend.Title, "Depth (in)");
  EXPECT_FALSE(maps.BandNote.empty());
  // Each map's contours lie at its own test's average.
  EXPECT_EQ(maps.AverageKey, "Each test's average");

  // Each map as the test's own, on the one scale.
  const char* const names[] = {"before.ssd, 7/1/2024", "after.ssd, 7/1/2024 (reference)",
                               "wide.ssd, 7/1/2024"};
  for (std::size_t i = 0; i < 3; ++i) {
    ASSERT_TRUE(maps.Maps[i].Map) << i;
    EXPECT_EQ(maps.Maps[i].Name, names[i]);
    EXPECT_EQ(maps.Maps[i].Map->Title, names[i]);
    EXPECT_EQ(maps.Maps[i].Reference, i == 1);
    EXPECT_EQ(maps.Maps[i].Map->Legend.From, maps.Legend.From);
    EXPECT_EQ(maps.Maps[i].Map->Legend.To, maps.Legend.To);
  }
  const GridMap& before = *maps.Maps[0].Map;
  const GridMap& wide = *maps.Maps[2].Map;
  EXPECT_EQ(wide.Columns, 3);
  EXPECT_EQ(wide.Rows, 2);
  EXPECT_EQ(wide.Cells.size(), 6u);

  // 60 mL in the first grid (point 3) and in the third (point 2): one
  // depth, one fill, though the first grid alone has a scale of its own,
  // 0.2005 to 0.3008 in in steps of 0.05: from 0.20 to 0.35.
  EXPECT_EQ(CellOf(before, 3).Text, CellOf(wide, 2).Text);
  EXPECT_EQ(CellOf(before, 3).Fill, CellOf(wide, 2).Fill);
  const std::optional<TestCharts> alone = ComputeCharts(&t.Before);
  ASSERT_TRUE(alone && alone->Map);
  EXPECT_NEAR(alone->Map->Legend.From, 0.2, 1e-12);
  EXPECT_NEAR(alone->Map->Legend.To, 0.35, 1e-12);
  EXPECT_NE(CellOf(*alone->Map, 3).Fill, CellOf(before, 3).Fill);
  // 0.3008 in is half way up from 0.1 to 0.5, and every other depth
  // where it stands on the scale.
  EXPECT_EQ(CellOf(before, 3).Fill, ViridisAt((CellOf(before, 3).Depth - 0.1) / 0.4));
  EXPECT_NE(CellOf(before, 1).Fill, CellOf(before, 3).Fill);
  EXPECT_EQ(CellOf(before, 3).Ink, InkOn(CellOf(before, 3).Fill));
}

}  // namespace
}  // namespace kodra
