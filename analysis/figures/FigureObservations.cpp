#include "analysis/figures/FigureObservations.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "analysis/common/CheckedMath.h"
#include "analysis/common/LowQuarter.h"
#include "records/RecordLayout.h"

namespace kodra {

std::optional<BelowBandRun> LongestRunBelowBand(std::span<const ColourCode> marks,
                                                std::span<const float> footages) {
  std::optional<BelowBandRun> longest;
  std::size_t i = 0;
  while (i < marks.size()) {
    if (marks[i] != ColourCode::Red) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end + 1 < marks.size() && marks[end + 1] == ColourCode::Red) ++end;
    const int first = static_cast<int>(i) + 1, last = static_cast<int>(end) + 1;
    if (!longest || last - first > longest->LastGauge - longest->FirstGauge) {
      const auto at = [&](std::size_t k) { return k < footages.size() ? footages[k] : 0.0f; };
      longest = BelowBandRun{first, last, at(i), at(end)};
    }
    i = end + 1;
  }
  return longest;
}

std::optional<BelowBandPatch> LargestPatchBelowBand(std::span<const ColourCode> marks,
                                                    int columns) {
  if (columns < 1) return std::nullopt;
  const std::size_t n = marks.size();
  std::vector<char> seen(n, 0);
  std::vector<std::size_t> stack;
  std::optional<BelowBandPatch> largest;
  for (std::size_t start = 0; start < n; ++start) {
    if (seen[start] || marks[start] != ColourCode::Red) continue;
    BelowBandPatch patch{0, 1 << 30, 0, 1 << 30, 0};
    seen[start] = 1;
    stack.assign(1, start);
    while (!stack.empty()) {
      const std::size_t cell = stack.back();
      stack.pop_back();
      const int row = static_cast<int>(cell / columns) + 1;
      const int column = static_cast<int>(cell % columns) + 1;
      ++patch.Cells;
      patch.FirstRow = std::min(patch.FirstRow, row);
      patch.LastRow = std::max(patch.LastRow, row);
      patch.FirstColumn = std::min(patch.FirstColumn, column);
      patch.LastColumn = std::max(patch.LastColumn, column);
      const auto visit = [&](std::size_t next) {
        if (next < n && !seen[next] && marks[next] == ColourCode::Red) {
          seen[next] = 1;
          stack.push_back(next);
        }
      };
      if (column > 1) visit(cell - 1);
      if (column < columns) visit(cell + 1);
      if (row > 1) visit(cell - static_cast<std::size_t>(columns));
      visit(cell + static_cast<std::size_t>(columns));
    }
    if (!largest || patch.Cells > largest->Cells) largest = patch;
  }
  return largest;
}

std::optional<DepthTrend> DepthTrendWithDistance(std::span<const float> depths,
                                                 std::span<const float> footages, float average) {
  const std::size_t n = depths.size();
  if (n < 2 || footages.size() != n || !(average > 0)) return std::nullopt;
  double mx = 0, my = 0;
  for (std::size_t i = 0; i < n; ++i) {
    mx += footages[i];
    my += depths[i];
  }
  mx /= static_cast<double>(n);
  my /= static_cast<double>(n);
  double sxx = 0, sxy = 0, syy = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double dx = footages[i] - mx, dy = depths[i] - my;
    sxx += dx * dx;
    sxy += dx * dy;
    syy += dy * dy;
  }
  if (!(sxx > 0) || !std::isfinite(sxx) || !std::isfinite(sxy)) return std::nullopt;
  DepthTrend trend;
  trend.PercentPer100Feet = sxy / sxx * 100.0 / average * 100.0;
  if (syy > 0) trend.RSquared = sxy * sxy / (sxx * syy);
  return trend;
}

std::optional<AfterRepairs> UniformityAfterRepairs(std::span<const float> depths,
                                                   std::span<const ColourCode> bands,
                                                   float average) {
  if (depths.empty() || bands.empty() || !(average > 0)) return std::nullopt;
  // More depths than a test holds give no low quarter.
  std::array<float, MaxEntries> room;
  if (depths.size() > room.size()) return std::nullopt;
  const std::span<float> repaired(room.data(), depths.size());
  std::copy(depths.begin(), depths.end(), repaired.begin());
  AfterRepairs result;
  for (std::size_t i = 0; i < repaired.size() && i < bands.size(); ++i) {
    if (bands[i] == ColourCode::Red || bands[i] == ColourCode::Blue) {
      repaired[i] = average;
      ++result.Repaired;
    }
  }
  // As the report works them out: the average as a float, the deviations
  // about it over the sum; the low quarter by the report's own rule.
  double sum = 0;
  for (float d : repaired) sum += d;
  if (!(sum > 0)) return std::nullopt;
  const float mean = static_cast<float>(sum / static_cast<double>(repaired.size()));
  double deviation = 0;
  for (float d : repaired) deviation += std::fabs(d - double{mean});
  result.ChristiansenCU = (1.0 - deviation / sum) * 100.0;
  try {
    result.LowQuarterDU = LowQuarterPercentByBuckets(repaired, mean);
  } catch (const AnalysisFailure&) {
    return std::nullopt;
  }
  return result;
}

std::vector<ColourCode> PointBands(const CellGrid& grid, std::span<const ColourCode> cellMarks,
                                   int pointCount) {
  std::vector<ColourCode> bands(static_cast<std::size_t>(std::max(pointCount, 0)),
                                ColourCode::None);
  std::vector<char> taken(bands.size(), 0);
  const std::size_t cells = std::min(grid.Points.size(), cellMarks.size());
  for (std::size_t k = 0; k < cells; ++k) {
    const int p = grid.Points[k];
    if (p < 1 || p > pointCount || taken[static_cast<std::size_t>(p) - 1]) continue;
    taken[static_cast<std::size_t>(p) - 1] = 1;
    bands[static_cast<std::size_t>(p) - 1] = cellMarks[k];
  }
  return bands;
}

FlaggedInputs FlagImpossibleInputs(std::span<const float> depths, float average, float efficiency) {
  FlaggedInputs flagged;
  if (efficiency > 1) flagged.EfficiencyPercent = double{efficiency} * 100.0;
  if (average > 0) {
    const double limit = 3.0 * average;
    for (std::size_t i = 0; i < depths.size(); ++i) {
      if (depths[i] > limit) flagged.HighGauges.push_back(static_cast<int>(i) + 1);
    }
  }
  return flagged;
}

}  // namespace kodra
