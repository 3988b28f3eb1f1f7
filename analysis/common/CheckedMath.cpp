#include "analysis/common/CheckedMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kodra {
namespace {

// The RunError of a failed conversion.
const RunError& ErrorFor(NumberError error) {
  return error == NumberError::Overflow ? Errors::Overflow : Errors::TypeMismatch;
}

template <class T>
T OrRaise(const Converted<T>& c) {
  if (!c.Ok()) Raise(ErrorFor(c.Error));
  return c.Value;
}

}  // namespace

void Raise(const RunError& error) {
  throw AnalysisFailure(error);
}

double SumOfSmallestInOrder(std::vector<float> values, int k) {
  const auto n = static_cast<std::size_t>(std::clamp<long>(k, 0, static_cast<long>(values.size())));
  // Only the k smallest need their order.
  std::nth_element(values.begin(), values.begin() + n, values.end());
  std::sort(values.begin(), values.begin() + n);
  double sum = 0;
  for (std::size_t i = 0; i < n; ++i) sum += values[i];
  return sum;
}

double SumOfSmallest(std::vector<float> values, int k) {
  return SumOfSmallestInPlace(values, k);
}

double SumOfSmallestInPlace(std::span<float> values, int k) {
  const auto n = static_cast<std::size_t>(std::clamp<long>(k, 0, static_cast<long>(values.size())));
  std::nth_element(values.begin(), values.begin() + n, values.end());
  // Every float is a whole multiple of the step of the smallest nonzero
  // magnitude among them, and that step is more than 2^-24 of it. So when
  // the largest magnitude is at most 2^20 times the smallest, and there are
  // fewer than 2^9 of them, every partial sum is a multiple of that step
  // below 2^53 steps: exact in a double, whatever the order. Otherwise (or
  // with a value that is not a number) they are added in ascending order.
  constexpr std::size_t MostExactCount = 512;
  constexpr float MostExactSpread = 0x1p20f;
  float smallest = std::numeric_limits<float>::infinity();
  float largest = 0;
  double sum = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const float magnitude = std::fabs(values[i]);
    if (magnitude != 0 && magnitude < smallest) smallest = magnitude;
    if (!(magnitude <= largest)) largest = magnitude;
    sum += values[i];
  }
  if (n < MostExactCount && largest <= std::numeric_limits<float>::max() &&
      (largest == 0 || largest <= double{smallest} * MostExactSpread)) {
    return sum;
  }
  std::sort(values.begin(), values.begin() + n);
  sum = 0;
  for (std::size_t i = 0; i < n; ++i) sum += values[i];
  return sum;
}

double ConvertNumber(std::string_view text) {
  return OrRaise(ToNumber(text));
}

}  // namespace kodra
