#pragma once
#include <span>
#include <vector>

namespace kodra {

// The low-quarter distribution uniformity of `depths`, in percent: the mean
// of the k smallest (k = N / 4 rounded, halves to even, at least 1) over
// `average`, so that a uniform test gives 100. Raises AnalysisFailure for a
// count outside 1 to 300 or a zero average.
float LowQuarterPercent(std::vector<float> depths, float average);
// The same over depths the caller no longer needs in their order: they are
// reordered in place, without a copy.
float LowQuarterPercentInPlace(std::span<float> depths, float average);
// The same with the low quarter's sum by SumOfSmallestByBuckets: the same
// figure, quicker over the depths of one test after another, as kodra-cli's
// figures meet them.
float LowQuarterPercentByBuckets(std::span<float> depths, float average);

// The mean of the low quarter itself, in the depths' unit: the figure the
// percentage above sets against the average. Raises as it does.
double LowQuarterMean(std::vector<float> depths);

}  // namespace kodra
