#include "analysis/figures/SchedulingCoefficient.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace kodra {

std::optional<WindowShape> SchedulingWindow(int percent, int pointCount, int gridColumns,
                                            int gridRows) {
  if (pointCount < 1 || gridColumns < 1 || gridRows < 1) return std::nullopt;
  // p N / 100 is a whole number of hundredths: its halves are exact.
  const double exact = static_cast<double>(percent) * pointCount / 100.0;
  const long cells = std::max(1L, static_cast<long>(std::nearbyint(exact)));
  std::optional<WindowShape> best;
  for (int w = 1; w <= gridColumns; ++w) {
    const long h = (cells + w - 1) / w;  // the fewest rows for this width
    if (h > gridRows) continue;
    const WindowShape shape{w, static_cast<int>(h)};
    if (!best) {
      best = shape;
      continue;
    }
    const long area = long{shape.Columns} * shape.Rows;
    const long bestArea = long{best->Columns} * best->Rows;
    const int skew = std::abs(shape.Columns - shape.Rows);
    const int bestSkew = std::abs(best->Columns - best->Rows);
    if (area < bestArea || (area == bestArea && skew < bestSkew) ||
        (area == bestArea && skew == bestSkew && shape.Columns > best->Columns)) {
      best = shape;
    }
  }
  return best;
}

namespace {

// Prefix sums of the grid with a border row and column of zeros: of the
// depths, and of the cells without a measured point. Any window's sums
// then take four look-ups.
class GridSums {
 public:
  GridSums(const CellGrid& grid, std::span<const float> depths)
      : columns_(grid.Columns), rows_(grid.Rows), stride_(grid.Columns + 1) {
    const std::size_t size = static_cast<std::size_t>(stride_) * (rows_ + 1);
    depth_.assign(size, 0.0);
    missing_.assign(size, 0);
    for (int r = 1; r <= rows_; ++r) {
      for (int c = 1; c <= columns_; ++c) {
        const int point = grid.Points[static_cast<std::size_t>(r - 1) * columns_ + (c - 1)];
        const bool measured = point >= 1 && static_cast<std::size_t>(point) <= depths.size();
        const double d = measured ? double{depths[static_cast<std::size_t>(point) - 1]} : 0.0;
        const std::size_t at = static_cast<std::size_t>(r) * stride_ + c;
        depth_[at] = d + depth_[at - 1] + depth_[at - stride_] - depth_[at - stride_ - 1];
        missing_[at] = (measured ? 0 : 1) + missing_[at - 1] + missing_[at - stride_] -
                       missing_[at - stride_ - 1];
      }
    }
    complete_ = missing_.back() == 0;
  }

  // The driest window of `shape` whose cells all hold measured points.
  std::optional<SchedulingWindowResult> Driest(float average, WindowShape shape) const {
    if (shape.Columns < 1 || shape.Rows < 1 || shape.Columns > columns_ || shape.Rows > rows_) {
      return std::nullopt;
    }
    std::optional<SchedulingWindowResult> driest;
    double least = std::numeric_limits<double>::infinity();
    for (int r = 1; r + shape.Rows - 1 <= rows_; ++r) {
      const std::size_t top = static_cast<std::size_t>(r - 1) * stride_;
      const std::size_t bottom = static_cast<std::size_t>(r - 1 + shape.Rows) * stride_;
      for (int c = 1; c + shape.Columns - 1 <= columns_; ++c) {
        const std::size_t left = static_cast<std::size_t>(c - 1);
        const std::size_t right = left + static_cast<std::size_t>(shape.Columns);
        if (!complete_ && missing_[bottom + right] - missing_[top + right] -
                                  missing_[bottom + left] + missing_[top + left] !=
                              0) {
          continue;
        }
        const double total = depth_[bottom + right] - depth_[top + right] - depth_[bottom + left] +
                             depth_[top + left];
        if (total < least) {
          least = total;
          driest = SchedulingWindowResult{shape, c, r, 0, 0};
        }
      }
    }
    if (!driest) return std::nullopt;
    driest->MeanDepth = least / (1.0 * shape.Columns * shape.Rows);
    if (!(driest->MeanDepth > 0) || !(average > 0)) return std::nullopt;
    driest->Coefficient = average / driest->MeanDepth;
    return driest;
  }

 private:
  int columns_, rows_, stride_;
  bool complete_ = false;  // every cell holds a measured point: no window needs the check
  std::vector<double> depth_;
  std::vector<int> missing_;
};

bool Whole(const CellGrid& grid) {
  return grid.Columns >= 1 && grid.Rows >= 1 &&
         grid.Points.size() == static_cast<std::size_t>(grid.Columns) * grid.Rows;
}

}  // namespace

std::optional<SchedulingWindowResult> DriestWindow(const CellGrid& grid,
                                                   std::span<const float> depths, float average,
                                                   WindowShape shape) {
  if (!Whole(grid)) return std::nullopt;
  return GridSums(grid, depths).Driest(average, shape);
}

SchedulingCoefficients ComputeSchedulingCoefficients(const CellGrid& grid,
                                                     std::span<const float> depths, float average) {
  SchedulingCoefficients result;
  const int n = static_cast<int>(depths.size());
  if (Whole(grid)) {
    const GridSums sums(grid, depths);
    for (std::size_t i = 0; i < SchedulingPercents.size(); ++i) {
      const std::optional<WindowShape> shape =
          SchedulingWindow(SchedulingPercents[i], n, grid.Columns, grid.Rows);
      if (shape) result.Windows[i] = sums.Driest(average, *shape);
    }
  }
  if (!depths.empty() && average > 0) {
    const float smallest = *std::min_element(depths.begin(), depths.end());
    if (smallest > 0) result.Driest = double{average} / smallest;
  }
  return result;
}

}  // namespace kodra
