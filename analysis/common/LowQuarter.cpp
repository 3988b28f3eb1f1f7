#include "analysis/common/LowQuarter.h"

#include <algorithm>

#include "analysis/common/CheckedMath.h"
#include "records/RecordLayout.h"
#include "text/Numbers.h"

namespace kodra {

namespace {

double LowQuarterMeanInPlace(std::span<float> depths) {
  if (depths.empty() || depths.size() > MaxEntries) Raise(Errors::SubscriptOutOfRange);
  const int n = static_cast<int>(depths.size());
  const int k = std::max<int>(ConvertInt16(n / 4.0), 1);
  return Divide(SumOfSmallestInPlace(depths, k), k);
}

}  // namespace

double LowQuarterMean(std::vector<float> depths) {
  return LowQuarterMeanInPlace(depths);
}

float LowQuarterPercentInPlace(std::span<float> depths, float average) {
  return ToSingle(Divide(LowQuarterMeanInPlace(depths), average) * 100.0);
}

float LowQuarterPercent(std::vector<float> depths, float average) {
  return LowQuarterPercentInPlace(depths, average);
}

}  // namespace kodra
