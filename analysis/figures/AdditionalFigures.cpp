/*
 * Derives further figures and observations from a computed test, with one entry point for each
 * type. Both reduce the results to a span of depths, have a shared helper fill the spread and the
 * band counts, and then add what suits the type: area weighting and the trend with distance for a
 * center pivot, scheduling coefficients and patches for a solid set. The average is taken from the
 * results and not worked out again. Result arrays and gauge numbers count from 1, the spans from
 * 0.
 */
#include "analysis/figures/AdditionalFigures.h"

#include <algorithm>

#include "analysis/figures/DepthFigures.h"
#include "analysis/figures/ReportMarkCodes.h"

namespace kodra {
namespace {

// The figures both types share.
void FillCommon(AdditionalFigures& figures, std::span<const float> depths, float average,
                std::span<const ColourCode> marks) {
  // With no depths the average stays absent, so that a zero is not taken for a measured one.
  if (!depths.empty()) figures.Average = average;
  figures.Smallest = SmallestDepth(depths);
  figures.Largest = LargestDepth(depths);
  figures.StandardDeviation = StandardDeviation(depths, average);
  // This and the next figure start from the deviation just stored, so it has to be filled first.
  figures.CoefficientOfVariation = VariationFromDeviation(figures.StandardDeviation, average);
  figures.StatisticalUniformity = UniformityFromDeviation(figures.StandardDeviation, average);
  figures.LowHalfDU = LowHalfDU(depths, average);
  // Without marks the counts stay absent, since 0 would claim that no gauge lies in the band.
  if (!marks.empty()) {
    // The three counts in one pass.
    int below = 0, within = 0, above = 0;
    // Each comparison adds 0 or 1: Red, Green, Green, Blue gives 1, 2 and 1.
    for (ColourCode code : marks) {
      below += code == ColourCode::Red;
      within += code == ColourCode::Green;
      above += code == ColourCode::Blue;
    }
    figures.BelowBand = below;
    figures.WithinBand = within;
    figures.AboveBand = above;
  }
}

}  // namespace

// Order and number are kept, as the codes are matched to gauges or cells by position.
std::vector<ColourCode> MarkCodes(std::span<const ColourMark> marks) {
  std::vector<ColourCode> codes;
  codes.reserve(marks.size());
  for (const ColourMark& mark : marks) codes.push_back(mark.Code);
  return codes;
}

AdditionalFigures CenterPivotAdditionalFigures(const CenterPivotResults& results,
                                               std::span<const ColourCode> marks) {
  AdditionalFigures figures;
  figures.Type = TestType::CenterPivot;
  // Bounds the copy below to the size of the tables; a negative count becomes 0.
  const int n = std::clamp<int>(results.GaugeCount, 0, MaxEntries);
  // Left uninitialised: the spans cover the first n entries, and nothing past them may be read.
  std::array<float, MaxEntries> depthTable, footageTable;
  for (int i = 0; i < n; ++i) {
    // Gauge 1 goes to index 0. Depth and footage lie together in each gauge, so they are copied
    // apart to give two contiguous spans.
    depthTable[static_cast<std::size_t>(i)] = results.Gauges[static_cast<std::size_t>(i) + 1].Depth;
    footageTable[static_cast<std::size_t>(i)] =
        results.Gauges[static_cast<std::size_t>(i) + 1].Footage;
  }
  const std::span<const float> depths(depthTable.data(), static_cast<std::size_t>(n));
  const std::span<const float> footages(footageTable.data(), static_cast<std::size_t>(n));
  const float average = results.AverageDepth;
  // A report's marks belong to its gauges only when there is one per gauge.
  if (marks.size() != depths.size()) marks = {};
  FillCommon(figures, depths, average, marks);

  figures.AreaWeightedAverage = AreaWeightedAverage(depths, footages);
  figures.AreaWeightedLowQuarterDU = AreaWeightedLowQuarterDU(depths, footages);
  figures.MovingAverageCU = MovingAverageCU(depths);
  figures.PELQ = PotentialEfficiencyLowQuarter(results.LowQuarterDU, results.ApplicationEfficiency);
  // Without gauges there is no CU to rate, and both members stay unset.
  if (n > 0) {
    figures.ChristiansenRating = RateCenterPivotCU(results.ChristiansenCU);
    figures.RatedChristiansenCU = results.ChristiansenCU;
  }

  FigureObservations& seen = figures.Observed;
  seen.LongestRunBelow = LongestRunBelowBand(marks, footages);
  seen.Trend = DepthTrendWithDistance(depths, footages, average);
  seen.Repairs = UniformityAfterRepairs(depths, marks, average);
  seen.Flagged = FlagImpossibleInputs(depths, average, results.ApplicationEfficiency);
  // Gauge 3 has its footage at index 2. The feet are added in the order of HighGauges, so the two
  // lists match entry for entry.
  for (int gauge : seen.Flagged.HighGauges) {
    seen.Flagged.HighGaugeFeet.push_back(footages[static_cast<std::size_t>(gauge) - 1]);
  }
  return figures;
}

AdditionalFigures SolidSetAdditionalFigures(const SolidSetRecord& record,
                                            const SolidSetResults& results,
                                            std::span<const ColourCode> marks) {
  AdditionalFigures figures;
  figures.Type = TestType::SolidSet;
  const int n = std::clamp<int>(results.PointCount, 0, MaxEntries);
  // The depths are already contiguous, so the span points into the results, past the entry at
  // index 0, without a copy.
  const std::span<const float> depths(results.Depths.data() + 1, static_cast<std::size_t>(n));
  const float average = results.AverageDepth;
  const std::optional<CellGrid> grid = LayoutCellGrid(record, n);
  // Marks are counted against the grid's cells here, not against the points, and without a grid
  // they cannot be placed.
  if (!grid || marks.size() != grid->Points.size()) marks = {};
  FillCommon(figures, depths, average, marks);

  if (grid) figures.Scheduling = ComputeSchedulingCoefficients(*grid, depths, average);
  FigureObservations& seen = figures.Observed;
  if (grid) {
    seen.LargestPatchBelow = LargestPatchBelowBand(marks, grid->Columns);
    // The depths run by point and the marks by cell, so the marks pass through PointBands before
    // the two are used together.
    seen.Repairs = UniformityAfterRepairs(depths, PointBands(*grid, marks, n), average);
  }
  seen.Flagged = FlagImpossibleInputs(depths, average, 0);
  for (int point : seen.Flagged.HighGauges) {
    // An entry is added even when the point is not found, with the cell at its default, so the
    // list stays in step with HighGauges.
    FlaggedInputs::Cell where;
    if (grid) {
      const auto at = std::find(grid->Points.begin(), grid->Points.end(), point);
      if (at != grid->Points.end()) {
        // Cells run row by row: with 4 columns, k = 6 gives column 3 and row 2, both counted from
        // 1.
        const int k = static_cast<int>(at - grid->Points.begin());
        where = {k % grid->Columns + 1, k / grid->Columns + 1};
      }
    }
    seen.Flagged.HighGaugeCells.push_back(where);
  }
  return figures;
}

}  // namespace kodra
