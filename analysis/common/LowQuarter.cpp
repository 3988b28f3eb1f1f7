/*
 * Averages the driest quarter of a test's depths and sets it against a given average. The public
 * functions share one template and differ in how the smallest depths are summed and in whether the
 * caller's own depths are reordered.
 */
#include "analysis/common/LowQuarter.h"

#include <algorithm>

#include "analysis/common/CheckedMath.h"
#include "analysis/common/FloatOrder.h"
#include "records/RecordLayout.h"
#include "text/Numbers.h"

namespace kodra {

namespace {

template <double (*SumOfSmallest)(std::span<float>, int)>
double LowQuarterMeanInPlace(std::span<float> depths) {
  if (depths.empty() || depths.size() > MaxEntries) Raise(Errors::SubscriptOutOfRange);
  const int n = static_cast<int>(depths.size());
  // At least one depth is taken: a count of 1 gives 0.25, rounded to 0 and raised to 1; a count of
  // 10 gives 2.5, rounded to the even 2.
  const int k = std::max<int>(ConvertInt16(n / 4.0), 1);
  return Divide(SumOfSmallest(depths, k), k);
}

}  // namespace

double LowQuarterMean(std::vector<float> depths) {
  return LowQuarterMeanInPlace<SumOfSmallestInPlace>(depths);
}

float LowQuarterPercentInPlace(std::span<float> depths, float average) {
  return ToSingle(Divide(LowQuarterMeanInPlace<SumOfSmallestInPlace>(depths), average) * 100.0);
}

float LowQuarterPercentByBuckets(std::span<float> depths, float average) {
  return ToSingle(Divide(LowQuarterMeanInPlace<SumOfSmallestByBuckets>(depths), average) * 100.0);
}

float LowQuarterPercent(std::vector<float> depths, float average) {
  return LowQuarterPercentInPlace(depths, average);
}

}  // namespace kodra
