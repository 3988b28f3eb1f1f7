#pragma once
// The solid set's chart: a map of the grid, each can a cell on a
// continuous colour scale with its depth written in it, the report's
// colour band shown by an outline and a symbol, and contour lines at the
// average and the band's limits.

#include <optional>

#include "analysis/charts/ChartValue.h"
#include "analysis/solidset/SolidSetResults.h"
#include "records/SolidSetRecord.h"

namespace kodra {

// The cells as the report's layout map lays them out and numbers them,
// each with the text and the band the report gives it. Nothing when the
// report could draw no whole map (counts that are not numbers, a point
// beyond 300, a depth without a figure).
std::optional<GridMap> BuildGridMap(const SolidSetRecord& record, const SolidSetResults& results);

// The colour scale from `lowest` to `highest` inches: round steps around
// both, widened a little when they are one depth.
ColourLegend DepthLegend(double lowest, double highest);

// Each cell's fill and ink on `legend`, which becomes the map's.
void ColourCells(GridMap& map, const ColourLegend& legend);

}  // namespace kodra
