#include "analysis/solidset/SolidSetLayout.h"

#include <cmath>

#include "analysis/common/CheckedMath.h"
#include "analysis/common/ColourBand.h"
#include "analysis/reporttext/Format.h"
#include "analysis/solidset/SolidSetGrid.h"
#include "text/Numbers.h"
#include "text/TextHelpers.h"

namespace kodra {
namespace {

// Sprinkler heads at both corners of a side of the area.
const std::string CornerHeads = std::string(GridMargin) + "  +" + std::string(64, ' ') + "+";
// The one head at the apex of a triangular spacing.
const std::string ApexHead = std::string(GridMargin) + std::string(35, ' ') + "+";

ColourCode CellColour(float depth, const ColourBand& band) {
  // The depth as the map shows it: to two decimals, halves away from zero,
  // as a 32-bit float. A depth that is not a number has no such form.
  if (!std::isfinite(depth)) Raise(Errors::TypeMismatch);
  return band.Of(ToSingle(RoundHalfAwayFromZero(depth, 2)));
}

}  // namespace

void DrawSolidSetLayout(const SolidSetRecord& record, const SolidSetResults& results,
                        ReportText& report) {
  const SolidSetGrid grid = ReadSolidSetGrid(record);
  report.Line("Uniformity Analysis - Representative Layout");
  for (int i = 0; i < 3; ++i) report.Line();
  report.Add(GridAxisTitleLine());
  report.Add(GridColumnNumbersLine(grid));
  report.Add(GridYAxisLine());
  report.Line(CornerHeads);
  const std::string rule = GridRuleLine(grid);
  report.Add(rule);
  report.Add(rule);
  const ColourBand band(results.AverageDepth);

  for (int r = 1; r <= grid.Rows; ++r) {
    report.Add(GridRowLabel(r));
    for (int c = 1; c <= grid.Columns; ++c) {
      const float depth = results.Depths[grid.PointAt(c, r)];
      const ColourCode colour = CellColour(depth, band);
      const std::size_t start = report.Text.size();
      AppendJustified(report.Text, Format(depth, "0.00"), grid.CellWidth, Align::Centre);
      report.MarkFrom(start, colour);
    }
    report.Line();
    report.Add(rule);
    report.Add(rule);
  }

  if (record.SpacingPattern == 'S') {
    report.Line(CornerHeads);
  } else if (record.SpacingPattern == 'T') {
    report.Line(ApexHead);
  }
  report.Add(GridBottomLines());
  report.Line("+ denotes relative sprinkler head location");
  report.Line();
  report.Add(Rule());
}

}  // namespace kodra
