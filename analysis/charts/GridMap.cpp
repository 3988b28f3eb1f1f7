#include "analysis/charts/GridMap.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "analysis/charts/ChartAxis.h"
#include "analysis/charts/ColourScale.h"
#include "analysis/charts/Contours.h"
#include "analysis/charts/ReferenceLines.h"
#include "analysis/common/CheckedMath.h"
#include "analysis/common/ColourBand.h"
#include "analysis/reporttext/Format.h"
#include "analysis/solidset/SolidSetGrid.h"
#include "analysis/solidset/SolidSetLayout.h"

namespace kodra {
namespace {

BandSymbol SymbolOf(ColourCode band) {
  switch (band) {
    case ColourCode::Red: return BandSymbol::Below;
    case ColourCode::Blue: return BandSymbol::Above;
    default: return BandSymbol::None;
  }
}

}  // namespace

ColourLegend DepthLegend(double lowest, double highest) {
  ColourLegend legend;
  legend.Title = "Depth (in)";
  if (!(highest > lowest)) {
    lowest = std::max(0.0, lowest - 0.05);
    highest = highest + 0.05;
  }
  const double step = RoundStep(highest - lowest, 5);
  const double from = std::floor(lowest / step + 1e-9) * step;
  const ChartAxis axis = SteppedAxis("", "", from, highest, step, 2);
  legend.From = axis.From;
  legend.To = axis.To;
  legend.Ticks = axis.Ticks;
  const auto stops = ViridisStops();
  legend.Stops.assign(stops.begin(), stops.end());
  return legend;
}

void ColourCells(GridMap& map, const ColourLegend& legend) {
  map.Legend = legend;
  const double span = legend.To - legend.From;
  for (MapCell& m : map.Cells) {
    m.Fill = ViridisAt((m.Depth - legend.From) / span);
    m.Ink = InkOn(m.Fill);
  }
}

std::optional<GridMap> BuildGridMap(const SolidSetRecord& record, const SolidSetResults& results) {
  GridMap map;
  map.Title = "Depth Caught over the Grid";
  SolidSetGrid grid;
  try {
    grid = ReadSolidSetGrid(record);
  } catch (const AnalysisFailure&) {
    return std::nullopt;
  }
  if (grid.Columns < 1 || grid.Rows < 1 ||
      long{grid.Columns} * long{grid.Rows} > static_cast<long>(MaxEntries)) {
    return std::nullopt;
  }
  map.Columns = grid.Columns;
  map.Rows = grid.Rows;
  const ColourBand band(results.AverageDepth);
  const std::size_t count = static_cast<std::size_t>(map.Columns) * map.Rows;
  map.Cells.reserve(count);
  std::array<double, MaxEntries> values{};
  double lowest = 0;
  double highest = 0;
  for (int r = 1; r <= map.Rows; ++r) {
    for (int c = 1; c <= map.Columns; ++c) {
      int point = 0;
      try {
        point = grid.PointAt(c, r);
      } catch (const AnalysisFailure&) {
        return std::nullopt;
      }
      const float depth = results.Depths[static_cast<std::size_t>(point)];
      char figure[FormattedRoom];
      char* const end = figure + FormattedRoom;
      const LayoutCellFigure cell = WriteLayoutCellBefore(end, depth, band);
      if (cell.Error) return std::nullopt;
      MapCell& m = map.Cells.emplace_back();
      m.Column = c;
      m.Row = r;
      m.Point = point;
      m.Depth = depth;
      m.Text.assign(cell.Begin, static_cast<std::size_t>(end - cell.Begin));
      m.Band = cell.Colour;
      m.Symbol = SymbolOf(cell.Colour);
      values[map.Cells.size() - 1] = depth;
      if (map.Cells.size() == 1 || depth < lowest) lowest = depth;
      if (map.Cells.size() == 1 || depth > highest) highest = depth;
    }
  }
  ColourCells(map, DepthLegend(lowest, highest));
  map.BandNote =
      "Outlined: below (down triangle) or above (up triangle) the average by more than 20 %";

  const std::span<const double> cellValues(values.data(), count);
  for (const ReferenceLine& line : DepthReferenceLines(results.AverageDepth, std::nullopt)) {
    map.Contours.push_back({line.Kind, line.Value, line.Label,
                            ContourPolylines(cellValues, map.Columns, map.Rows, line.Value)});
  }
  return map;
}

}  // namespace kodra
