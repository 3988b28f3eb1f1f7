#include "analysis/figures/DepthFigures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <numeric>
#include <vector>

#include "analysis/common/CheckedMath.h"
#include "analysis/common/FloatOrder.h"

namespace kodra {
namespace {

bool Usable(double value) {
  return std::isfinite(value);
}

std::optional<double> IfFinite(double value) {
  if (!Usable(value)) return std::nullopt;
  return value;
}

// N x fraction rounded halves to even, at least 1 (N > 0).
int DriestCount(std::size_t n, double fraction) {
  const double k = std::nearbyint(static_cast<double>(n) * fraction);
  return std::max(1, static_cast<int>(k));
}

}  // namespace

std::optional<float> SmallestDepth(std::span<const float> depths) {
  if (depths.empty()) return std::nullopt;
  return *std::min_element(depths.begin(), depths.end());
}

std::optional<float> LargestDepth(std::span<const float> depths) {
  if (depths.empty()) return std::nullopt;
  return *std::max_element(depths.begin(), depths.end());
}

std::optional<double> StandardDeviation(std::span<const float> depths, float average) {
  if (depths.size() < 2 || !Usable(average)) return std::nullopt;
  double squares = 0;
  for (float d : depths) squares += (double{d} - average) * (double{d} - average);
  return IfFinite(std::sqrt(squares / static_cast<double>(depths.size() - 1)));
}

std::optional<double> VariationFromDeviation(std::optional<double> s, float average) {
  if (!s || !(average > 0)) return std::nullopt;
  return IfFinite(100.0 * *s / average);
}

std::optional<double> UniformityFromDeviation(std::optional<double> s, float average) {
  if (!s || !(average > 0)) return std::nullopt;
  return IfFinite(100.0 * (1.0 - *s / average));
}

std::optional<double> CoefficientOfVariation(std::span<const float> depths, float average) {
  return VariationFromDeviation(StandardDeviation(depths, average), average);
}

std::optional<double> StatisticalUniformity(std::span<const float> depths, float average) {
  return UniformityFromDeviation(StandardDeviation(depths, average), average);
}

std::optional<double> LowHalfDUBySelection(std::span<const float> depths, float average) {
  if (depths.empty() || average <= 0 || !Usable(average)) return std::nullopt;
  const int k = DriestCount(depths.size(), 0.5);
  // The k driest in any order: their sum needs no sort.
  std::vector<float> driest(depths.begin(), depths.end());
  const auto end = driest.begin() + std::min<std::ptrdiff_t>(k, std::ssize(driest));
  std::nth_element(driest.begin(), end, driest.end());
  double sum = 0;
  for (auto it = driest.begin(); it != end; ++it) sum += *it;
  return IfFinite(sum / k / average * 100.0);
}

std::optional<double> LowHalfDU(std::span<const float> depths, float average) {
  if (depths.empty() || average <= 0 || !Usable(average)) return std::nullopt;
  const int k = DriestCount(depths.size(), 0.5);
  // The selection's order only matters when the sum is not exact.
  const std::optional<double> sum = ExactSumOfSmallest(depths, static_cast<std::size_t>(k));
  if (!sum) return LowHalfDUBySelection(depths, average);
  return IfFinite(*sum / k / average * 100.0);
}

std::optional<double> ChristiansenPercent(std::span<const double> depths) {
  if (depths.empty()) return std::nullopt;
  const double sum = std::accumulate(depths.begin(), depths.end(), 0.0);
  if (sum <= 0 || !Usable(sum)) return std::nullopt;
  const double mean = sum / static_cast<double>(depths.size());
  double deviation = 0;
  for (double d : depths) deviation += std::fabs(d - mean);
  return IfFinite((1.0 - deviation / sum) * 100.0);
}

std::optional<double> MovingAverageCU(std::span<const float> depths) {
  const std::size_t n = depths.size();
  if (n == 0) return std::nullopt;
  // A test's gauges fit on the stack.
  std::array<double, MostOrdered> room;
  std::vector<double> more;
  double* smoothed = room.data();
  if (n > room.size()) {
    more.resize(n);
    smoothed = more.data();
  }
  if (n == 1) {
    smoothed[0] = depths[0];
  } else {
    smoothed[0] = (double{depths[0]} + depths[1]) / 2;
    smoothed[n - 1] = (double{depths[n - 2]} + depths[n - 1]) / 2;
    for (std::size_t i = 1; i + 1 < n; ++i) {
      smoothed[i] = (double{depths[i - 1]} + depths[i] + depths[i + 1]) / 3;
    }
  }
  return ChristiansenPercent({smoothed, n});
}

namespace {

// The total of usable weights, or nothing when a weight is negative or not
// a number, the lists differ in length, or the weights sum to zero.
std::optional<double> TotalWeight(std::span<const float> depths, std::span<const float> weights) {
  if (depths.empty() || depths.size() != weights.size()) return std::nullopt;
  double total = 0;
  for (float w : weights) {
    if (!(w >= 0) || !Usable(w)) return std::nullopt;
    total += w;
  }
  if (total <= 0) return std::nullopt;
  return total;
}

// sum D S / `total`.
std::optional<double> WeightedMean(std::span<const float> depths, std::span<const float> weights,
                                   double total) {
  double weighted = 0;
  for (std::size_t i = 0; i < depths.size(); ++i) weighted += double{depths[i]} * weights[i];
  return IfFinite(weighted / total);
}

}  // namespace

std::optional<double> AreaWeightedAverage(std::span<const float> depths,
                                          std::span<const float> footages) {
  const std::optional<double> total = TotalWeight(depths, footages);
  if (!total) return std::nullopt;
  return WeightedMean(depths, footages, *total);
}

std::optional<double> AreaWeightedLowQuarterDUBySort(std::span<const float> depths,
                                                     std::span<const float> footages) {
  const std::optional<double> total = TotalWeight(depths, footages);
  if (!total) return std::nullopt;
  const std::optional<double> average = WeightedMean(depths, footages, *total);
  if (!average || *average <= 0) return std::nullopt;
  // Each gauge with its weight, from the driest; equal depths in gauge
  // order, so that the order is the same however the sort goes.
  struct Ring {
    float Depth;
    float Weight;
    std::size_t Gauge;
  };
  std::vector<Ring> rings(depths.size());
  for (std::size_t i = 0; i < depths.size(); ++i) rings[i] = {depths[i], footages[i], i};
  const auto driest = [](const Ring& a, const Ring& b) {
    return a.Depth < b.Depth || (a.Depth == b.Depth && a.Gauge < b.Gauge);
  };
  const double quarter = *total / 4;
  // The quarter of the weight mostly lies among the driest half: sort that
  // half alone, and the rest only when it does not.
  auto middle = rings.begin() + static_cast<std::ptrdiff_t>(rings.size() / 2);
  std::nth_element(rings.begin(), middle, rings.end(), driest);
  double halfWeight = 0;
  for (auto it = rings.begin(); it != middle; ++it) halfWeight += it->Weight;
  if (halfWeight <= quarter) middle = rings.end();
  std::sort(rings.begin(), middle, driest);
  double taken = 0, weighted = 0;
  for (auto it = rings.begin(); it != middle && taken < quarter; ++it) {
    const double part = std::min<double>(it->Weight, quarter - taken);
    taken += part;
    weighted += part * it->Depth;
  }
  return IfFinite(weighted / quarter / *average * 100.0);
}

std::optional<double> AreaWeightedLowQuarterDU(std::span<const float> depths,
                                               std::span<const float> footages) {
  const std::size_t n = depths.size();
  // The gauges in the sort's order, and the weight of the driest half the
  // same in any order (the selection's too) as its sum is exact.
  std::array<std::uint16_t, MostOrdered> room;
  const std::span<std::uint16_t> driest(room.data(), std::min(n, room.size()));
  ExactSumCheck weights;
  for (float w : footages) weights.Add(w);
  if (n > room.size() || !weights.Exact(footages.size()) || !AscendingOrder(depths, driest)) {
    return AreaWeightedLowQuarterDUBySort(depths, footages);
  }
  const std::optional<double> total = TotalWeight(depths, footages);
  if (!total) return std::nullopt;
  const std::optional<double> average = WeightedMean(depths, footages, *total);
  if (!average || *average <= 0) return std::nullopt;
  const double quarter = *total / 4;
  std::size_t end = n / 2;
  double halfWeight = 0;
  for (std::size_t i = 0; i < end; ++i) halfWeight += footages[driest[i]];
  if (halfWeight <= quarter) end = n;
  double taken = 0, weighted = 0;
  for (std::size_t i = 0; i < end && taken < quarter; ++i) {
    const std::size_t gauge = driest[i];
    const double part = std::min<double>(footages[gauge], quarter - taken);
    taken += part;
    weighted += part * depths[gauge];
  }
  return IfFinite(weighted / quarter / *average * 100.0);
}

std::optional<double> PotentialEfficiencyLowQuarter(float lowQuarterDU, float efficiency) {
  if (!(efficiency > 0) || !Usable(lowQuarterDU) || !Usable(efficiency)) return std::nullopt;
  return double{lowQuarterDU} * efficiency;
}

}  // namespace kodra
