#pragma once
// The figures of a list of catch-can depths, one function each. `depths`
// are the gauges the report counts, in gauge order; `average` is the
// report's average depth of them. A figure that cannot be worked out (too
// few gauges, a zero average, weights that sum to nothing) is empty.

#include <optional>
#include <span>

namespace kodra {

std::optional<float> SmallestDepth(std::span<const float> depths);
std::optional<float> LargestDepth(std::span<const float> depths);

// s = sqrt(sum (d - average)^2 / (n - 1)); needs two gauges.
std::optional<double> StandardDeviation(std::span<const float> depths, float average);
// 100 s / average.
std::optional<double> CoefficientOfVariation(std::span<const float> depths, float average);
// UCs = 100 (1 - s / average).
std::optional<double> StatisticalUniformity(std::span<const float> depths, float average);
// The same two from a standard deviation already worked out.
std::optional<double> VariationFromDeviation(std::optional<double> s, float average);
std::optional<double> UniformityFromDeviation(std::optional<double> s, float average);

// The mean of the k driest over the average, x 100, with k = N / 2 rounded
// halves to even and at least 1: counted as the low quarter counts its k.
std::optional<double> LowHalfDU(std::span<const float> depths, float average);
// The same by a selection of the k driest, added in the order it leaves
// them: the way when their sum may not be exact, kept callable to check the
// other against.
std::optional<double> LowHalfDUBySelection(std::span<const float> depths, float average);

// Christiansen's CU of a list about its own mean: 100 (1 - sum |d - mean| /
// sum d). Empty for no depths or depths that sum to nothing.
std::optional<double> ChristiansenPercent(std::span<const double> depths);

// Christiansen's CU of the three-gauge moving average: each gauge replaced
// by the mean of itself and its two neighbours, the end gauges by the mean
// of themselves and their one neighbour (a single gauge by itself).
std::optional<double> MovingAverageCU(std::span<const float> depths);

// Center pivot: each gauge stands for a ring of the field, weighted by its
// distance from the pivot (`footages`, one per depth). Negative or
// not-a-number weights, or weights summing to zero, give no figure.
// sum D S / sum S.
std::optional<double> AreaWeightedAverage(std::span<const float> depths,
                                          std::span<const float> footages);
// The gauges from the driest (ties in gauge order) until a quarter of the
// total weight is taken, the gauge on the boundary for the part of its
// weight that completes the quarter; their weighted mean over the
// area-weighted average, x 100.
std::optional<double> AreaWeightedLowQuarterDU(std::span<const float> depths,
                                               std::span<const float> footages);
// The same by a selection of the driest half and a sort of it (of all,
// when the half holds less than the quarter): the way when the depths
// cannot be put in order or the weights' sums may not be exact, kept
// callable to check the other against.
std::optional<double> AreaWeightedLowQuarterDUBySort(std::span<const float> depths,
                                                     std::span<const float> footages);

// The potential efficiency of the low quarter: the low quarter's average
// catch over the depth applied as the water application efficiency takes
// it (the average over the efficiency), that is DU lq x the efficiency.
// `efficiency` is a fraction; 0 (not computed) or less gives no figure.
std::optional<double> PotentialEfficiencyLowQuarter(float lowQuarterDU, float efficiency);

}  // namespace kodra
