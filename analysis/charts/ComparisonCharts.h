#pragma once
// The charts of tests compared side by side, as values the renderer draws
// as it draws a test's own charts: the pivots' depths along the pivot
// overlaid on one pair of axes, one line per test, or the grids' maps side
// by side on one colour scale, so that the same depth has the same colour
// in every map.
//
// The tests' names are UTF-8: the file's name as the file system has it
// and the test date converted from the record's text. Every other text is
// plain ASCII.

#include <optional>
#include <string>
#include <vector>

#include "analysis/charts/ChartValue.h"
#include "analysis/compare/TestComparison.h"

namespace kodra {

// One test's depths along the pivot, gauge by gauge.
struct ComparedLine {
  std::string Name;  // as ComparedTestName gives it
  bool Reference = false;
  Rgb Colour{};
  // Lengths of dash, gap, dash, ... in line widths; empty for a solid line.
  std::vector<double> Dash;
  double Width = 1.4;              // points
  std::vector<ChartPoint> Points;  // feet from the pivot, inches caught
};

struct ComparedDepthChart {
  std::string Title;
  ChartAxis X;                      // to the farthest gauge of any test, feet
  ChartAxis Y;                      // to the largest depth of any test, inches of water
  std::vector<ComparedLine> Lines;  // in the comparison's order
};

// A test's name on two lines: the file's name; the date and the reference
// mark ("6/12/2024 (reference)", "(reference)" without a date), empty for
// a test other than the reference without a date.
struct ComparedNameLines {
  std::string File;
  std::string Rest;
};

// One test's map, coloured on the comparison's scale.
struct ComparedMap {
  std::string Name;             // as ComparedTestName gives it
  ComparedNameLines NameLines;  // the same on two lines, for a narrow map
  bool Reference = false;
  std::optional<GridMap> Map;  // nothing when the report could draw no whole map
};

struct ComparedMaps {
  std::string Title;
  ColourLegend Legend;            // the one scale, from the lowest to the highest cell of any map
  std::vector<ComparedMap> Maps;  // in the comparison's order
  // What the contours stand for: each map's lie at its own test's average
  // and band.
  std::string AverageKey;
  std::string BandNote;
};

// One of the two, as the comparison's type is.
struct ComparisonCharts {
  std::optional<ComparedDepthChart> Depths;  // center pivot
  std::optional<ComparedMaps> Maps;          // solid set
};

// The charts of the tests `comparison` kept, in its order, each read from
// the record `tests` offered it at (ComparedTest::Given): the very list the
// comparison was made of.
ComparisonCharts BuildComparisonCharts(const TestComparison& comparison,
                                       const std::vector<TestToCompare>& tests);

// "year 2024.cpd, 6/12/2024", the file's name without its folder, the date
// left out when the record has none, and " (reference)" after the
// reference test's.
std::string ComparedTestName(const TestIdentity& identity, bool reference);
ComparedNameLines ComparedTestNameLines(const TestIdentity& identity, bool reference);

// The line of the test at `index` in the comparison's order: a colour of a
// palette that colour-blind readers tell apart (without yellow, which is
// lost on white), and a dash of its own, so that the first six differ in
// greyscale too and no two of twelve look alike.
struct LineLook {
  Rgb Colour{};
  std::vector<double> Dash;
};
LineLook ComparedLineLook(std::size_t index);

}  // namespace kodra
