#include "analysis/charts/ComparisonCharts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>

#include "analysis/charts/ChartAxis.h"
#include "analysis/charts/GridMap.h"
#include "analysis/charts/TestCharts.h"
#include "text/Win1252.h"

namespace kodra {
namespace {

// Okabe and Ito's palette for colour-blind readers, less its yellow.
constexpr std::array<Rgb, 7> Palette = {{
    {0x00, 0x72, 0xB2},  // blue
    {0xD5, 0x5E, 0x00},  // vermilion
    {0x00, 0x9E, 0x73},  // bluish green
    {0xCC, 0x79, 0xA7},  // reddish purple
    {0xE6, 0x9F, 0x00},  // orange
    {0x56, 0xB4, 0xE9},  // sky blue
    {0x00, 0x00, 0x00},  // black
}};

// Six dashes, as many as the palette has colours but one: test i and test
// i + 6 share a dash but not a colour, test i and i + 7 a colour but not a
// dash.
const std::array<std::vector<double>, 6>& Dashes() {
  static const std::array<std::vector<double>, 6> dashes = {{
      {},
      {6, 3},
      {1.5, 2.5},
      {7, 2.5, 1.5, 2.5},
      {14, 4},
      {7, 2.5, 1.5, 2.5, 1.5, 2.5},
  }};
  return dashes;
}

constexpr double LineWidth = 1.4;
constexpr double ReferenceWidth = 2.6;

// The entry of the comparison's test `i` added to `entries` (a line or a
// map), named and marked as the reference or not.
template <class Entry>
Entry& AddEntry(std::vector<Entry>& entries, const TestComparison& comparison, std::size_t i) {
  Entry& entry = entries.emplace_back();
  entry.Reference = i == comparison.Reference;
  entry.Name = ComparedTestName(comparison.Tests[i].Identity, entry.Reference);
  return entry;
}

std::optional<TestCharts> ChartsOf(const ComparedTest& test,
                                   const std::vector<TestToCompare>& tests) {
  if (test.Given >= tests.size() || !tests[test.Given].Test) return std::nullopt;
  return ComputeCharts(*tests[test.Given].Test);
}

ComparedDepthChart DepthsOf(const TestComparison& comparison,
                            const std::vector<TestToCompare>& tests) {
  ComparedDepthChart chart;
  chart.Title = "Depth Caught along the Pivot, Test by Test";
  double farthest = 0;
  double largest = 0;
  for (std::size_t i = 0; i < comparison.Tests.size(); ++i) {
    const ComparedTest& test = comparison.Tests[i];
    ComparedLine& line = AddEntry(chart.Lines, comparison, i);
    LineLook look = ComparedLineLook(i);
    line.Colour = look.Colour;
    line.Dash = std::move(look.Dash);
    line.Width = line.Reference ? ReferenceWidth : LineWidth;
    const std::optional<TestCharts> charts = ChartsOf(test, tests);
    if (!charts || !charts->Depths) continue;
    line.Points.reserve(charts->Depths->Bars.size());
    for (const GaugeBar& bar : charts->Depths->Bars) {
      if (!std::isfinite(bar.Distance) || !std::isfinite(bar.Depth)) continue;
      line.Points.push_back({bar.Distance, bar.Depth});
      farthest = std::max(farthest, bar.Distance);
      largest = std::max(largest, bar.Depth);
    }
  }
  chart.X = SteppedAxis("Distance from the pivot", "feet", 0, farthest, RoundStep(farthest, 8));
  chart.Y = DepthAxis(static_cast<float>(largest), 0);
  return chart;
}

ComparedMaps MapsOf(const TestComparison& comparison, const std::vector<TestToCompare>& tests) {
  ComparedMaps maps;
  maps.Title = "Depth Caught over the Grid, Test by Test";
  maps.AverageKey = "Each test's average";
  bool any = false;
  double lowest = 0;
  double highest = 0;
  for (std::size_t i = 0; i < comparison.Tests.size(); ++i) {
    const ComparedTest& test = comparison.Tests[i];
    ComparedMap& shown = AddEntry(maps.Maps, comparison, i);
    shown.NameLines = ComparedTestNameLines(test.Identity, shown.Reference);
    std::optional<TestCharts> charts = ChartsOf(test, tests);
    if (!charts || !charts->Map) continue;
    shown.Map = std::move(charts->Map);
    shown.Map->Title = shown.Name;
    if (maps.BandNote.empty()) maps.BandNote = shown.Map->BandNote;
    for (const MapCell& cell : shown.Map->Cells) {
      if (!any || cell.Depth < lowest) lowest = cell.Depth;
      if (!any || cell.Depth > highest) highest = cell.Depth;
      any = true;
    }
  }
  maps.Legend = DepthLegend(lowest, highest);
  for (ComparedMap& shown : maps.Maps) {
    if (shown.Map) ColourCells(*shown.Map, maps.Legend);
  }
  return maps;
}

}  // namespace

LineLook ComparedLineLook(std::size_t index) {
  return {Palette[index % Palette.size()], Dashes()[index % Dashes().size()]};
}

ComparedNameLines ComparedTestNameLines(const TestIdentity& identity, bool reference) {
  ComparedNameLines lines;
  lines.File = std::filesystem::path(identity.File).filename().string();
  if (lines.File.empty()) lines.File = identity.File;
  lines.Rest = Win1252ToUtf8(identity.TestDate);
  if (reference) lines.Rest += lines.Rest.empty() ? "(reference)" : " (reference)";
  return lines;
}

std::string ComparedTestName(const TestIdentity& identity, bool reference) {
  const ComparedNameLines lines = ComparedTestNameLines(identity, reference);
  if (lines.Rest.empty()) return lines.File;
  return lines.File + (identity.TestDate.empty() ? " " : ", ") + lines.Rest;
}

ComparisonCharts BuildComparisonCharts(const TestComparison& comparison,
                                       const std::vector<TestToCompare>& tests) {
  ComparisonCharts charts;
  if (comparison.Type == TestType::CenterPivot) {
    charts.Depths = DepthsOf(comparison, tests);
  } else if (comparison.Type == TestType::SolidSet) {
    charts.Maps = MapsOf(comparison, tests);
  }
  return charts;
}

}  // namespace kodra
